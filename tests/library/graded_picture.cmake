# Grades a learner's unchanged program without a display: TURTLE_PICTURE saves the very file
# the program's own save writes, and TURTLE_MOVE_DELAY=0 spares the learner's slow moves.
#   cmake -DPROGRAM=... -DSAVED=folder -P graded_picture.cmake
set(no_display ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=DISPLAY
    --unset=WAYLAND_DISPLAY)
set(own ${SAVED}/graded-own.png)
set(graded ${SAVED}/graded-picture.png)
file(REMOVE ${own} ${graded})
# The learner's own save; run() then has no display to show the window on.
execute_process(COMMAND ${no_display} TURTLE_MOVE_DELAY=0 ${PROGRAM} ${own}
    RESULT_VARIABLE status ERROR_QUIET)
if(NOT EXISTS ${own})
    message(FATAL_ERROR "the program's own save wrote nothing (status ${status})")
endif()
string(TIMESTAMP start "%s")
execute_process(COMMAND ${no_display} TURTLE_MOVE_DELAY=0 TURTLE_PICTURE=${graded} ${PROGRAM}
    RESULT_VARIABLE status ERROR_VARIABLE errors)
string(TIMESTAMP end "%s")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "graded without a display it ended with ${status}: ${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${graded} ${own}
    RESULT_VARIABLE different)
if(different)
    message(FATAL_ERROR "${graded} is not the file the program's own save wrote")
endif()
# The learner's delay alone is ten seconds.
math(EXPR seconds "${end} - ${start}")
if(seconds GREATER 6)
    message(FATAL_ERROR "TURTLE_MOVE_DELAY=0 did not speed it up: ${seconds} s")
endif()
