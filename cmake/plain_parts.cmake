# SPDX-License-Identifier: GPL-3.0-or-later
# The build without Qt: the file layer, the tables, the command-line tools and their GoogleTest
# tests. Included by the top level when OSKELIN_GUI is OFF, as for the Windows cross-build.

# GoogleTest: the system's, or, when cross-compiling, built from the source Debian ships
# (OSKELIN_GTEST_SOURCE=/usr/src/googletest) with the same compiler as the tests.
set(OSKELIN_GTEST_SOURCE "" CACHE PATH "GoogleTest source to build instead of the installed GoogleTest")
if(OSKELIN_GTEST_SOURCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  add_subdirectory(${OSKELIN_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  foreach(library gtest gtest_main gmock gmock_main)
    # GoogleTest is not held to this project's warnings.
    set_target_properties(${library} PROPERTIES COMPILE_OPTIONS "")
    if(NOT TARGET GTest::${library})
      add_library(GTest::${library} ALIAS ${library})
    endif()
  endforeach()
else()
  find_package(GTest REQUIRED)
endif()

add_subdirectory(src/format)
add_subdirectory(src/vocabulary)
if(EXISTS ${PROJECT_SOURCE_DIR}/src/cli/CMakeLists.txt)
  add_subdirectory(src/cli)
endif()

include(${PROJECT_SOURCE_DIR}/tests/gtest_support.cmake)
add_subdirectory(tests/format)
add_subdirectory(tests/vocabulary)
if(EXISTS ${PROJECT_SOURCE_DIR}/tests/cli/CMakeLists.txt)
  add_subdirectory(tests/cli)
endif()

# The file layer's fuzz corpus, replayed as an ordinary test.
add_subdirectory(fuzz)
