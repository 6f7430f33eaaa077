# SPDX-License-Identifier: GPL-3.0-or-later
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
