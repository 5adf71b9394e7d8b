# Where everything goes under the install prefix, laid out as the freedesktop.org and
# Debian rules want it: the desktop entry, the AppStream data and the icons all carry the
# application id, so that desktops match the running window (WM_CLASS) to its entry.
include(GNUInstallDirs)

set(TURTLE_APP_ID de.turtlegraphik.Turtle)
set(_packaging ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS turtle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
# A stripping install (cpack, cmake --install --strip) also drops the compilers' version
# notes, as dh_strip does; strip alone keeps them.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/turtle\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()" COMPONENT program)
install(FILES ${_packaging}/${TURTLE_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT program)
install(FILES ${_packaging}/${TURTLE_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT program)

foreach(size 16 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/icons/turtle-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${TURTLE_APP_ID}.png COMPONENT program)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/icons/turtle.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${TURTLE_APP_ID}.svg COMPONENT program)

# Debian wants the man page and the changelog compressed at the highest level and without
# gzip's own name and time stamp (-n), which would differ between two builds.
find_program(TURTLE_GZIP gzip REQUIRED)
set(_compressed)
foreach(doc turtle.1 turtle-compare.1 changelog)
    set(_copy ${CMAKE_CURRENT_BINARY_DIR}/packaging/${doc})
    add_custom_command(OUTPUT ${_copy}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${_packaging}/${doc} ${_copy}
        COMMAND ${TURTLE_GZIP} -9nf ${_copy}
        DEPENDS ${_packaging}/${doc}
        VERBATIM)
    list(APPEND _compressed ${_copy}.gz)
endforeach()
add_custom_target(turtle-compressed-docs ALL DEPENDS ${_compressed})

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/turtle.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)
install(FILES ${_packaging}/copyright ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT program)
unset(_packaging)
unset(_compressed)
