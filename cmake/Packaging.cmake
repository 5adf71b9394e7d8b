# The Debian packages: `cpack -G DEB` in a Release build folder (scripts/package.sh does it
# all) makes two, one per install component: `turtle`, the program, and `libturtle-dev`, the
# turtle module for one's own programs. Include after cmake/Install.cmake and
# cmake/Library.cmake; the packages hold what their install rules install.

# Debian keeps the package's own changelog; its newest entry and the project must agree.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog _newest LIMIT_COUNT 1)
if(NOT _newest MATCHES "^turtle \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog starts with \"${_newest}\", "
        "not with an entry for turtle ${PROJECT_VERSION}")
endif()
unset(_newest)

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program dev)
set(CPACK_PACKAGE_NAME turtle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Turtle developers")
set(CPACK_PACKAGE_CONTACT "The Turtle developers <turtle@turtlegraphik.de>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://turtlegraphik.de/)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME turtle)
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION [[small desktop program for turtle graphics
Turtle is a small program for turtle graphics, built on Qt 6 Widgets. A
turtle has a position, a heading and a pen; it turns left by an angle and
moves forward by a distance, drawing straight lines.
.
Its main window opens a maximized white drawing window with the turtle at
its home point; there the turtle draws a square with sides of 200 pixels.]])
set(CPACK_DEBIAN_DEV_PACKAGE_NAME libturtle-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEV_DESCRIPTION [[turtle graphics for one's own C++ programs
The turtle module of the Turtle program as a static library for one's own
C++20 programs: turtle_init, lft and forwd draw in a window, which the
program can show until it is closed or save as a PNG picture without any
screen, pixel for pixel the same on every run.
.
The package has the headers, a CMake package (find_package(Turtle)), a
pkg-config file (turtle) and examples with their pictures, and for the
teacher turtle-compare, which compares learners' pictures with a model
answer and shows the differences.]])
# A learner's build needs Qt's and XCB's development files, and the windows the font they
# are laid out in; the compiler is the learner's own.
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "qt6-base-dev, libxcb1-dev, fonts-wine")
# What turtle-compare links, with the versions dpkg-shlibdeps knows; the archives need nothing.
set(CPACK_DEBIAN_DEV_PACKAGE_SHLIBDEPS ON)
# The tools the README builds a learner's program with; CMake's default generator needs make.
set(CPACK_DEBIAN_DEV_PACKAGE_RECOMMENDS "g++ | c++-compiler, cmake, make, pkg-config, qt6-wayland")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# What the linker actually pulled in, with the versions dpkg-shlibdeps knows, plus the font
# the windows are laid out in, which the program opens by its path in fonts-wine.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS fonts-wine)
# Qt picks X11 or Wayland at run time; the Wayland plugin is only needed on Wayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Debian ships stripped binaries; the debug information would also carry build paths.
set(CPACK_STRIP_FILES ON)
# Folders the install creates get these modes whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)
