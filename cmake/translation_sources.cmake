# SPDX-License-Identifier: GPL-3.0-or-later
# What lupdate reads, below the source folder PROJECT_SOURCE_DIR (or SOURCE_DIR in a script): every
# folder whose code shows a text. The command-line companions speak English only and are left out;
# the game's names (src/vocabulary) are not translated. Shared by the target update_translations
# and the check that a .ts file lacks no text (lupdate_check.cmake).
if(NOT SOURCE_DIR)
  set(SOURCE_DIR ${PROJECT_SOURCE_DIR})
endif()
include(${SOURCE_DIR}/translations/languages.cmake)
set(OSKELIN_TRANSLATED_SOURCES
  ${SOURCE_DIR}/src/format
  ${SOURCE_DIR}/src/records
  ${SOURCE_DIR}/src/ui
  ${SOURCE_DIR}/src/editing
  ${SOURCE_DIR}/src/editors
  ${SOURCE_DIR}/src/app
)
# RecordText(context, text) is how the Qt-free records code asks for a translated text. Without
# line numbers, a .ts file changes only when a text does.
set(OSKELIN_LUPDATE_OPTIONS -I ${SOURCE_DIR}/src -locations none -no-obsolete -no-ui-lines -extensions cpp,h
    -tr-function-alias translate+=RecordText)
