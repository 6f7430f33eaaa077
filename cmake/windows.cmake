# SPDX-License-Identifier: GPL-3.0-or-later
# The editor for Windows, built with Qt for Windows (scripts/qt-windows.sh): what the programs
# need beside them when installed, and, on a Linux host, how the build and CTest run them under
# Wine. Included by the top level before the programs are defined.

# Qt for Windows is built without zstd, with which the host's rcc would compress resources that
# pack well (the help pages): they are compressed as that Qt reads them.
set(CMAKE_AUTORCC_OPTIONS --no-zstd)

# One folder holds the programs, the DLLs they load and Qt's plugins in the folders Qt looks for
# beside Qt6Core.dll, as windeployqt lays it out; the demo saves and the licence go with them.
set(CMAKE_INSTALL_BINDIR .)
set(OSKELIN_DEMO_INSTALL_DIR demo)

install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets> DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

# Qt's DLLs and the programs share mingw-w64's C++ runtime, as DLLs.
set(OSKELIN_MINGW_RUNTIME_DIRS "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE found
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "The C++ compiler finds no ${dll}")
  endif()
  install(FILES ${found} DESTINATION .)
  get_filename_component(dir ${found} DIRECTORY)
  list(APPEND OSKELIN_MINGW_RUNTIME_DIRS ${dir})
endforeach()
list(REMOVE_DUPLICATES OSKELIN_MINGW_RUNTIME_DIRS)

if(CMAKE_CROSSCOMPILING AND CMAKE_HOST_UNIX)
  # Wine finds the DLLs through WINEPATH: Qt's own folder (whose plugins Qt finds beside
  # Qt6Core.dll) and the runtime's. Wine reaches the Linux file system as drive Z:.
  get_target_property(qt_core Qt6::Core IMPORTED_LOCATION_RELEASE)
  if(NOT qt_core)
    get_target_property(qt_core Qt6::Core IMPORTED_LOCATION)
  endif()
  get_filename_component(qt_bin ${qt_core} DIRECTORY)
  set(dll_dirs "")
  foreach(dir ${qt_bin} ${OSKELIN_MINGW_RUNTIME_DIRS})
    get_filename_component(dir ${dir} REALPATH)
    string(REPLACE "/" "\\" dir "Z:${dir}")
    list(APPEND dll_dirs ${dir})
  endforeach()
  list(JOIN dll_dirs ";" OSKELIN_WINE_DLL_PATH)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/wine-run.sh.in ${PROJECT_BINARY_DIR}/wine-run.sh @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                  WORLD_EXECUTE)
  # The demo saves' generator at build time and every test under CTest run through it.
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run.sh)
endif()
