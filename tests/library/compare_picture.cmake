# Runs a drawing program offscreen with a file name and compares every pixel of what it saved
# with the picture expected.
#   cmake -DPROGRAM=... -DSAVED=... -DEXPECTED=... -DSAMEPICTURE=... [-DANSWERS=FILE]
#         -P compare_picture.cmake
# ANSWERS is the program's standard input: what it asks, answered.
file(REMOVE ${SAVED})
if(NOT DEFINED ANSWERS)
    set(ANSWERS /dev/null)
endif()
execute_process(COMMAND ${PROGRAM} ${SAVED} INPUT_FILE ${ANSWERS} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${SAVED} ended with ${status}")
endif()
execute_process(COMMAND ${SAMEPICTURE} ${EXPECTED} ${SAVED} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SAVED} is not ${EXPECTED}")
endif()
