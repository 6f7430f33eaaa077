# SPDX-License-Identifier: GPL-3.0-or-later
# The translations and the help pages, which a start does not read, linked into a mapping of their
# own (cmake/cold_resources.ld says why). Each resource's data must be a section of its own for the
# linker to place it: the resource objects are compiled with -fdata-sections. Where the linker
# takes no such script (the Windows build's PE files, another linker), the program links as it
# always did.
include(CheckLinkerFlag)

function(oskelin_keep_cold_resources_apart target)
  set(script ${PROJECT_SOURCE_DIR}/cmake/cold_resources.ld)
  if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
    return()
  endif()
  check_linker_flag(CXX "-Wl,-T,${script}" OSKELIN_LINKER_TAKES_COLD_RESOURCES)
  if(NOT OSKELIN_LINKER_TAKES_COLD_RESOURCES)
    return()
  endif()
  target_link_options(${target} PRIVATE "-Wl,-T,${script}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()
