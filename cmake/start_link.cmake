# SPDX-License-Identifier: GPL-3.0-or-later
# How the program is linked so that a start makes little of its file resident, on Linux, where the
# linker takes these choices; elsewhere (the Windows build's PE files, another linker) the program
# links as it always did.
# - The translations and the help pages, which a start does not read, in a mapping of their own
#   (cmake/cold_resources.ld says why). Each resource's data must be a section of its own for the
#   linker to place it: the resource objects are compiled with -fdata-sections.
# - The relocations that only add the load address, about a thousand, packed into a bitmap
#   (DT_RELR, read by glibc 2.36 and later) instead of 24 bytes each, all of which the loader
#   reads at every start.
# - The code a start runs in one run of the file, ahead of the rest (cmake/start_text.ld says why).
include(CheckLinkerFlag)

function(oskelin_link_for_start target)
  if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
    return()
  endif()
  # Each script adds to the linker's own; a linker that refuses one links without it.
  foreach(name IN ITEMS cold_resources start_text)
    set(script ${PROJECT_SOURCE_DIR}/cmake/${name}.ld)
    string(TOUPPER ${name} upper)
    check_linker_flag(CXX "-Wl,-T,${script}" OSKELIN_LINKER_TAKES_${upper})
    if(OSKELIN_LINKER_TAKES_${upper})
      target_link_options(${target} PRIVATE "-Wl,-T,${script}")
      set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
    endif()
  endforeach()
  check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" OSKELIN_LINKER_PACKS_RELATIVE_RELOCS)
  if(OSKELIN_LINKER_PACKS_RELATIVE_RELOCS)
    target_link_options(${target} PRIVATE "-Wl,-z,pack-relative-relocs")
  endif()
endfunction()
