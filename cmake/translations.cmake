# SPDX-License-Identifier: GPL-3.0-or-later
# The program's texts in the languages of translations/languages.cmake, compiled into the
# resources of a target under :/i18n: the program's own (oskelin_<code>.qm, from
# translations/oskelin_<code>.ts) and Qt's (qtbase_<code>.qm: the file dialog, the standard
# buttons), so that nothing beside the program is needed. Qt's tools are taken from Debian's
# qt6-l10n-tools, Qt's texts from qt6-translations-l10n; the Windows cross-build uses the same
# programs and files, as its Qt brings neither.
#
# Targets:
#   update_translations  reads the texts the sources mark again into every .ts file.
#   A build refuses a .ts file with an unfinished or missing translation, unless
#   OSKELIN_ALLOW_UNFINISHED_TRANSLATIONS is ON (for a translator at work).
include(${PROJECT_SOURCE_DIR}/translations/languages.cmake)

find_program(OSKELIN_LUPDATE NAMES lupdate PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(OSKELIN_LRELEASE NAMES lrelease PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(OSKELIN_QT_TRANSLATIONS_DIR /usr/share/qt6/translations CACHE PATH "Where Qt's own .qm files are")
option(OSKELIN_ALLOW_UNFINISHED_TRANSLATIONS "Build with .ts files that still lack translations" OFF)

include(${CMAKE_CURRENT_LIST_DIR}/translation_sources.cmake)

set(OSKELIN_TS_FILES)
foreach(lang IN LISTS OSKELIN_LANGUAGES)
  list(APPEND OSKELIN_TS_FILES ${PROJECT_SOURCE_DIR}/translations/oskelin_${lang}.ts)
endforeach()

# The check CI runs (tests/translations): lupdate over copies of the .ts files finds no text that
# they lack.
set(OSKELIN_LUPDATE_CHECK ${CMAKE_COMMAND} -DLUPDATE=${OSKELIN_LUPDATE} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
    -DWORK_DIR=${PROJECT_BINARY_DIR}/lupdate-check -P ${CMAKE_CURRENT_LIST_DIR}/lupdate_check.cmake)

if(NOT TARGET update_translations)
  add_custom_target(update_translations
    COMMAND ${OSKELIN_LUPDATE} ${OSKELIN_LUPDATE_OPTIONS} ${OSKELIN_TRANSLATED_SOURCES} -ts ${OSKELIN_TS_FILES}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Reading the texts of the sources into translations/*.ts"
    VERBATIM USES_TERMINAL)
endif()

# Compiles every language into the resources of `target`.
function(oskelin_add_translations target)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/i18n)
  set(files)
  foreach(lang IN LISTS OSKELIN_LANGUAGES)
    set(ts ${PROJECT_SOURCE_DIR}/translations/oskelin_${lang}.ts)
    set(qm ${dir}/oskelin_${lang}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -DTS_FILE=${ts} -DALLOW_UNFINISHED=${OSKELIN_ALLOW_UNFINISHED_TRANSLATIONS}
              -P ${PROJECT_SOURCE_DIR}/cmake/check_translation.cmake
      COMMAND ${OSKELIN_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts} ${PROJECT_SOURCE_DIR}/cmake/check_translation.cmake
      COMMENT "Compiling the ${lang} translation"
      VERBATIM)
    list(APPEND files ${qm})
    set(qt_qm ${OSKELIN_QT_TRANSLATIONS_DIR}/qtbase_${lang}.qm)
    if(EXISTS ${qt_qm})
      configure_file(${qt_qm} ${dir}/qtbase_${lang}.qm COPYONLY)
      list(APPEND files ${dir}/qtbase_${lang}.qm)
    else()
      message(WARNING "Qt's own texts in ${lang} (${qt_qm}) are missing: its dialogs stay in English")
    endif()
  endforeach()
  qt_add_resources(${target} oskelin_translations PREFIX /i18n BASE ${dir} FILES ${files}
                   OUTPUT_TARGETS resource_targets)
  # The data a section of its own, linked apart from what a start reads (cmake/start_link.cmake).
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND resource_targets)
    target_compile_options(${resource_targets} PRIVATE -fdata-sections)
  endif()
endfunction()
