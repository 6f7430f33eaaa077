# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built oskelin-dump once and checks its exit status and output, for add_test:
#   cmake -DPROGRAM=... [-DEMULATOR=...] -DARGS=a|b -DSTATUS=n [-DOUT=regex] [-DERR=regex]
#         [-DUNCHANGED=file] -P run_dump.cmake
# The arguments are separated by "|", and "<NL>" in a pattern stands for a line break, so that
# neither has to pass through a command line. UNCHANGED names a file whose bytes and modification
# time must be the same afterwards.
string(REPLACE "|" ";" ARGS "${ARGS}")
string(REPLACE "<NL>" "\n" OUT "${OUT}")
string(REPLACE "<NL>" "\n" ERR "${ERR}")
if(UNCHANGED)
  file(SHA256 "${UNCHANGED}" hash_before)
  file(TIMESTAMP "${UNCHANGED}" time_before "%Y-%m-%dT%H:%M:%S" UTC)
endif()

execute_process(COMMAND ${EMULATOR} "${PROGRAM}" ${ARGS}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)

if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(DEFINED OUT AND NOT out MATCHES "${OUT}")
  message(FATAL_ERROR "standard output does not match '${OUT}':\n${out}")
endif()
if(DEFINED ERR AND NOT err MATCHES "${ERR}")
  message(FATAL_ERROR "standard error does not match '${ERR}':\n${err}")
endif()
if(NOT DEFINED ERR AND NOT err STREQUAL "")
  message(FATAL_ERROR "unexpected output on standard error:\n${err}")
endif()
if(UNCHANGED)
  file(SHA256 "${UNCHANGED}" hash_after)
  file(TIMESTAMP "${UNCHANGED}" time_after "%Y-%m-%dT%H:%M:%S" UTC)
  if(NOT hash_after STREQUAL hash_before OR NOT time_after STREQUAL time_before)
    message(FATAL_ERROR "${UNCHANGED} changed: ${hash_before} ${time_before} -> ${hash_after} ${time_after}")
  endif()
endif()
