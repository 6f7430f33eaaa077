# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a translation file lacks a text the sources mark for translation:
#   cmake -DLUPDATE=/usr/lib/qt6/bin/lupdate -DSOURCE_DIR=<source> -DWORK_DIR=<scratch>
#         -P lupdate_check.cmake
# lupdate reads the sources into copies of translations/*.ts; a text it has to add is one the
# file lacks. The files themselves are left as they are.
include(${CMAKE_CURRENT_LIST_DIR}/translation_sources.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(copies)
foreach(lang IN LISTS OSKELIN_LANGUAGES)
  set(ts ${SOURCE_DIR}/translations/oskelin_${lang}.ts)
  if(NOT EXISTS ${ts})
    message(FATAL_ERROR "translations/oskelin_${lang}.ts is missing: build the target update_translations")
  endif()
  file(COPY ${ts} DESTINATION ${WORK_DIR})
  list(APPEND copies ${WORK_DIR}/oskelin_${lang}.ts)
endforeach()
execute_process(COMMAND ${LUPDATE} ${OSKELIN_LUPDATE_OPTIONS} ${OSKELIN_TRANSLATED_SOURCES} -ts ${copies}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${out}${err}")
endif()
# One "Found N source text(s) (M new and K already existing)" per file, in the order given.
string(REGEX MATCHALL "\\(([0-9]+) new and" news "${out}")
set(lacking)
set(index 0)
foreach(new IN LISTS news)
  string(REGEX REPLACE "[^0-9]" "" count "${new}")
  list(GET OSKELIN_LANGUAGES ${index} lang)
  if(count GREATER 0)
    list(APPEND lacking "translations/oskelin_${lang}.ts lacks ${count} text(s)")
  endif()
  math(EXPR index "${index} + 1")
endforeach()
list(LENGTH OSKELIN_LANGUAGES wanted)
if(NOT index EQUAL wanted)
  message(FATAL_ERROR "lupdate's report could not be read:\n${out}${err}")
endif()
if(lacking)
  list(JOIN lacking "\n" text)
  message(FATAL_ERROR "${text}\nBuild the target update_translations, then translate the new texts.")
endif()
message(STATUS "Every translation file holds every text of the sources")
