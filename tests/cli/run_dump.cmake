# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a built companion (oskelin-dump, oskelin-diff) once and checks its exit status and output,
# for add_test:
#   cmake -DPROGRAM=... [-DEMULATOR=...] -DARGS=a|b -DSTATUS=n [-DOUT=regex] [-DERR=regex]
#         [-DUNCHANGED=file|file] -P run_dump.cmake
# The arguments are separated by "|", and "<NL>" in a pattern stands for a line break, so that
# neither has to pass through a command line; "<SC>" stands for a semicolon, which CMake would
# take for the end of a list item on the way here. UNCHANGED names the files whose bytes and
# modification times must be the same afterwards.
string(REPLACE "|" ";" ARGS "${ARGS}")
string(REPLACE "|" ";" UNCHANGED "${UNCHANGED}")
string(REPLACE "<NL>" "\n" OUT "${OUT}")
string(REPLACE "<NL>" "\n" ERR "${ERR}")
string(REPLACE "<SC>" ";" OUT "${OUT}")
string(REPLACE "<SC>" ";" ERR "${ERR}")
foreach(file IN LISTS UNCHANGED)
  file(SHA256 "${file}" hash_before_${file})
  file(TIMESTAMP "${file}" time_before_${file} "%Y-%m-%dT%H:%M:%S" UTC)
endforeach()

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
foreach(file IN LISTS UNCHANGED)
  file(SHA256 "${file}" hash_after)
  file(TIMESTAMP "${file}" time_after "%Y-%m-%dT%H:%M:%S" UTC)
  if(NOT hash_after STREQUAL hash_before_${file} OR NOT time_after STREQUAL time_before_${file})
    message(FATAL_ERROR "${file} changed: ${hash_before_${file}} ${time_before_${file}} -> ${hash_after} ${time_after}")
  endif()
endforeach()
