# Runs a drawing program offscreen with a file name and compares every pixel of what it saved
# with the picture expected.
#   cmake -DPROGRAM=... -DSAVED=... -DEXPECTED=... -DSAMEPICTURE=... -P compare_picture.cmake
file(REMOVE ${SAVED})
execute_process(COMMAND ${PROGRAM} ${SAVED} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${SAVED} ended with ${status}")
endif()
execute_process(COMMAND ${SAMEPICTURE} ${EXPECTED} ${SAVED} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SAVED} is not ${EXPECTED}")
endif()
