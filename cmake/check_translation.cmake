# SPDX-License-Identifier: GPL-3.0-or-later
# Refuses a .ts file in which a text is still unfinished or without a translation:
#   cmake -DTS_FILE=translations/oskelin_de.ts [-DALLOW_UNFINISHED=ON] -P check_translation.cmake
# Fails too when the file is missing. With ALLOW_UNFINISHED, only tells.
if(NOT EXISTS "${TS_FILE}")
  message(FATAL_ERROR "${TS_FILE} is missing: build the target update_translations to make it")
endif()
file(READ "${TS_FILE}" ts)
string(REGEX MATCHALL "<translation type=\"unfinished\"" unfinished "${ts}")
string(REGEX MATCHALL "<translation[^>]*/>|<translation>[ \t\r\n]*</translation>" empty "${ts}")
list(LENGTH unfinished unfinished_count)
list(LENGTH empty empty_count)
math(EXPR missing "${unfinished_count} + ${empty_count}")
if(missing GREATER 0)
  set(text "${TS_FILE}: ${missing} text(s) without a finished translation")
  if(ALLOW_UNFINISHED)
    message(WARNING "${text}")
  else()
    message(FATAL_ERROR "${text}")
  endif()
endif()
