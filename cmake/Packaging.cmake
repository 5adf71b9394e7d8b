# The Debian package: `cpack -G DEB` in a Release build folder (scripts/package.sh does it
# all). Include after cmake/Install.cmake; the package holds what the install rules install.

# Debian keeps the package's own changelog; its newest entry and the project must agree.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog _newest LIMIT_COUNT 1)
if(NOT _newest MATCHES "^turtle \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog starts with \"${_newest}\", "
        "not with an entry for turtle ${PROJECT_VERSION}")
endif()
unset(_newest)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME turtle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Turtle developers")
set(CPACK_PACKAGE_CONTACT "The Turtle developers <turtle@turtlegraphik.de>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://turtlegraphik.de/)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small desktop program for turtle graphics")
set(CPACK_PACKAGE_DESCRIPTION [[
Turtle is a small program for turtle graphics, built on Qt 6 Widgets. A
turtle has a position, a heading and a pen; it turns left by an angle and
moves forward by a distance, drawing straight lines.
.
Its main window opens a maximized white drawing window with the turtle at
its home point; there the turtle draws a square with sides of 200 pixels.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# What the linker actually pulled in, with the versions dpkg-shlibdeps knows, plus the font
# the windows are laid out in, which the program opens by its path in fonts-wine.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-wine)
# Qt picks X11 or Wayland at run time; the Wayland plugin is only needed on Wayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Debian ships stripped binaries; the debug information would also carry build paths.
set(CPACK_STRIP_FILES ON)
# Folders the install creates get these modes whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)
