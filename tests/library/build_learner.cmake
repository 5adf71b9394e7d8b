# Installs the library into a folder of its own and builds a learner's project against it,
# with CMake and, for the star and the course, with pkg-config and the compiler alone.
#   cmake -DBUILD=... -DPREFIX=... -DLEARNER_SOURCE=... -DLEARNER_BUILD=... -DEXAMPLES=...
#         -DCXX=... [-DCXX_FLAGS=...] [-DLINK_FLAGS=...] -P build_learner.cmake
# The flags are the library build's own, which a sanitizer build needs in its users too.
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "failed (${status}): ${command}")
    endif()
endfunction()

file(REMOVE_RECURSE ${PREFIX} ${LEARNER_BUILD})
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} --component dev)
run(${CMAKE_COMMAND} -S ${LEARNER_SOURCE} -B ${LEARNER_BUILD} -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_PREFIX_PATH=${PREFIX} -DEXAMPLES_DIR=${EXAMPLES} -DCMAKE_CXX_COMPILER=${CXX}
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}")
run(${CMAKE_COMMAND} --build ${LEARNER_BUILD})

file(GLOB pc_file ${PREFIX}/*/pkgconfig/turtle.pc ${PREFIX}/*/*/pkgconfig/turtle.pc)
get_filename_component(pc_dir "${pc_file}" DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${pc_dir})
foreach(example star course)
    run(sh -c "\"$1\" -std=c++20 $5 \"$2\" -I\"$3\" $(pkg-config --cflags --libs turtle) $6 -o \"$4\""
        sh ${CXX} ${EXAMPLES}/${example}.cpp ${LEARNER_SOURCE}/own ${LEARNER_BUILD}/${example}-pkgconfig
        "${CXX_FLAGS}" "${LINK_FLAGS}")
endforeach()
