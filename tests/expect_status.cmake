# Runs COMMAND (a list) and fails unless it exits with EXPECTED_STATUS. ctest's WILL_FAIL would
# take any failure, a crash or an unreadable scenario included; this takes only the one wanted.
# EXPECTED_OUTPUT, when given, is a regular expression the output must match, UNEXPECTED_OUTPUT
# one it must not.
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT "${status}" STREQUAL "${EXPECTED_STATUS}")
    message(FATAL_ERROR "exit status ${status}, wanted ${EXPECTED_STATUS}")
endif()
if(DEFINED EXPECTED_OUTPUT AND NOT out MATCHES "${EXPECTED_OUTPUT}")
    message(FATAL_ERROR "the output does not match: ${EXPECTED_OUTPUT}")
endif()
if(DEFINED UNEXPECTED_OUTPUT AND out MATCHES "${UNEXPECTED_OUTPUT}")
    message(FATAL_ERROR "the output matches what it must not: ${UNEXPECTED_OUTPUT}")
endif()
