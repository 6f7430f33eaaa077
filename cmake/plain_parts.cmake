# SPDX-License-Identifier: GPL-3.0-or-later
# The build without Qt: the file layer, the tables, the command-line tools and their GoogleTest
# tests. Included by the top level when OSKELIN_GUI is OFF, as for the Windows cross-build.

include(${CMAKE_CURRENT_LIST_DIR}/googletest.cmake)

add_subdirectory(src/format)
add_subdirectory(src/vocabulary)
add_subdirectory(src/records)
if(EXISTS ${PROJECT_SOURCE_DIR}/src/cli/CMakeLists.txt)
  add_subdirectory(src/cli)
endif()

include(${PROJECT_SOURCE_DIR}/tests/gtest_support.cmake)
add_subdirectory(tests/format)
add_subdirectory(tests/vocabulary)
add_subdirectory(tests/records)
if(EXISTS ${PROJECT_SOURCE_DIR}/tests/cli/CMakeLists.txt)
  add_subdirectory(tests/cli)
endif()

# The file layer's fuzz corpus, replayed as an ordinary test.
add_subdirectory(fuzz)
