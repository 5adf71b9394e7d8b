# The turtle module as a library for one's own programs (the package libturtle-dev): its
# static archives, its public headers under include/turtle/ (which include nothing of
# Qt's or ours), a CMake package generated from the targets and a pkg-config file. Both find
# everything relative to where they lie, so any install prefix works.
include(CMakePackageConfigHelpers)

set(_cmakedir ${CMAKE_INSTALL_LIBDIR}/cmake/Turtle)
set(_pkgconfigdir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS uturtle platform turtlecore EXPORT TurtleTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
    FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT dev)
install(EXPORT TurtleTargets NAMESPACE Turtle:: DESTINATION ${_cmakedir} COMPONENT dev)
# A stripping install drops the compilers' version notes from the archives' members, as
# dh_strip does; the members keep their stack notes, or every program linking them would
# get an executable stack.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(archive core platform uturtle)
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --strip-debug --remove-section=.comment
                --enable-deterministic-archives
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/libturtle-\${archive}.a\"
                COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()" COMPONENT dev)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/TurtleConfig.cmake.in
    ${PROJECT_BINARY_DIR}/TurtleConfig.cmake
    INSTALL_DESTINATION ${_cmakedir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TurtleConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TurtleConfig.cmake
    ${PROJECT_BINARY_DIR}/TurtleConfigVersion.cmake
    DESTINATION ${_cmakedir} COMPONENT dev)

file(RELATIVE_PATH TURTLE_PC_TO_PREFIX /prefix/${_pkgconfigdir} /prefix)
configure_file(${PROJECT_SOURCE_DIR}/cmake/turtle.pc.in ${PROJECT_BINARY_DIR}/turtle.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/turtle.pc DESTINATION ${_pkgconfigdir} COMPONENT dev)

set(_devdocdir ${CMAKE_INSTALL_DATADIR}/doc/libturtle-dev)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/
    DESTINATION ${_devdocdir}/examples COMPONENT dev)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
    ${PROJECT_BINARY_DIR}/packaging/changelog.gz
    DESTINATION ${_devdocdir} COMPONENT dev)

# A teacher's turtle-compare, for the pictures the learners' programs save, with its manual
# page (compressed by cmake/Install.cmake); stripped of the compilers' notes like the program.
install(TARGETS turtle-compare RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT dev)
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/turtle-compare\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()" COMPONENT dev)
install(FILES ${PROJECT_BINARY_DIR}/packaging/turtle-compare.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT dev)

unset(_cmakedir)
unset(_pkgconfigdir)
unset(_devdocdir)
