# Runs COMMAND (a list) and fails unless it exits with EXPECTED_STATUS. ctest's WILL_FAIL would
# take any failure, a crash or an unreadable scenario included; this takes only the one wanted.
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE status)
if(NOT "${status}" STREQUAL "${EXPECTED_STATUS}")
    message(FATAL_ERROR "exit status ${status}, wanted ${EXPECTED_STATUS}")
endif()
