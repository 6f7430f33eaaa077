# SPDX-License-Identifier: GPL-3.0-or-later
# What the GoogleTest executables of GUI-free code share; the Qt-free build includes it too.
include(GoogleTest)

# Plain C++ fixture helpers: synthetic saves with the documented layout, and the file access's
# doubles (files held in memory, a disk that fails when told).
add_library(oskelin_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/support/save_builder.cpp
                                        ${CMAKE_CURRENT_LIST_DIR}/support/file_access_doubles.cpp)
target_include_directories(oskelin_test_support PUBLIC ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(oskelin_test_support PUBLIC oskelin_format)

# A GoogleTest executable for GUI-free code. Each test is its own CTest test; a cross-built one
# runs as a whole under the emulator, which would otherwise start once per test.
function(oskelin_gtest name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE oskelin_test_support GTest::gtest_main)
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${name} COMMAND ${name})
  else()
    # Case names come from name generators; the printed parameter values would add bytes that
    # change from build to build.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
  endif()
endfunction()
