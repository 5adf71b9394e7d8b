# Fails unless every file in FILES exists and all are byte for byte the same.
#   cmake -DFILES="a;b;c" -P same_files.cmake
list(POP_FRONT FILES first)
foreach(file IN LISTS FILES)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${first} ${file}
        RESULT_VARIABLE different)
    if(NOT different EQUAL 0)
        message(FATAL_ERROR "${file} is not the same file as ${first}")
    endif()
endforeach()
message(STATUS "the same: ${first} ${FILES}")
