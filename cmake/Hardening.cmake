# Release builds are the ones that get shipped, so they carry the flags Debian builds its
# own packages with (dpkg-buildflags with hardening=+all), and nothing of the folders they
# were built in. Debug and sanitizer builds keep their own flags: _FORTIFY_SOURCE needs
# optimization and fights AddressSanitizer.
# Include before the first target: the flags below only reach targets made after them.

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(_release $<CONFIG:Release>)
add_compile_options(
    "$<${_release}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
    "$<${_release}:-fstack-protector-strong;-fstack-clash-protection>"
    # Our own code is ready for indirect branch tracking, but Debian 12's crt1.o and crti.o
    # are not marked for it, so the linker leaves the finished program unmarked.
    "$<${_release}:-fcf-protection>"
    "$<${_release}:-Wformat;-Werror=format-security>")
add_link_options("$<${_release}:LINKER:-z,relro;LINKER:-z,now>")

# Two builds of one commit in two folders give the same bytes: __FILE__, moc's and uic's
# include paths and any debug information name paths relative to the tree. The build folder
# comes last so that, lying inside the source folder, it is the one that matches.
add_compile_options(
    "$<${_release}:-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.>"
    "$<${_release}:-ffile-prefix-map=${CMAKE_BINARY_DIR}=.>")
unset(_release)
