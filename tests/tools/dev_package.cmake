# The learner's development package carries turtle-compare and its manual page, gzipped, and
# names the libraries the tool links among its dependencies; the program's package has
# neither. Runs cpack on the build into a folder of its own.
#   cmake -DBUILD=build-folder -DOUT=folder -P dev_package.cmake
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} -G DEB -B ${OUT}
    WORKING_DIRECTORY ${BUILD} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cpack failed:\n${output}")
endif()

function(contents deb variable)
    file(GLOB found ${OUT}/${deb}_*.deb)
    if(NOT found)
        message(FATAL_ERROR "cpack made no ${deb} package")
    endif()
    execute_process(COMMAND dpkg-deb -c ${found} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND dpkg-deb -f ${found} Depends OUTPUT_VARIABLE depends
        COMMAND_ERROR_IS_FATAL ANY)
    set(${variable} "${listing}" PARENT_SCOPE)
    set(${variable}_depends "${depends}" PARENT_SCOPE)
endfunction()

contents(libturtle-dev dev)
contents(turtle program)
foreach(file "-rwxr-xr-x [^\n]* ./usr/bin/turtle-compare\n"
        "-rw-r--r-- [^\n]* ./usr/share/man/man1/turtle-compare.1.gz\n")
    if(NOT dev MATCHES "${file}")
        message(FATAL_ERROR "libturtle-dev lacks ${file}:\n${dev}")
    endif()
    if(program MATCHES "${file}")
        message(FATAL_ERROR "the turtle package has ${file}")
    endif()
endforeach()
if(NOT dev_depends MATCHES "libqt6gui6")
    message(FATAL_ERROR "libturtle-dev does not depend on QtGui: ${dev_depends}")
endif()
