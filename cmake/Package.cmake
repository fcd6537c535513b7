# The Debian packages, from what `cmake --install` puts in place: `cpack -G DEB` in a release
# build (`make deb`). darvolt holds the game and darvolt-tools the developer's darvscript, which
# Debian keeps out of a package of the games section, whose programs belong in /usr/games. Their
# dependencies come from the shared libraries the programs link.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME darvolt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The DARVOLT developers")
set(CPACK_PACKAGE_CONTACT "${DARV_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# One package a group of components (cmake/Install.cmake); the licence's text stays out.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
set(CPACK_COMPONENTS_ALL game game_lintian tools tools_lintian)
set(CPACK_COMPONENT_GAME_GROUP darvolt)
set(CPACK_COMPONENT_GAME_LINTIAN_GROUP darvolt)
set(CPACK_COMPONENT_TOOLS_GROUP darvolt_tools)
set(CPACK_COMPONENT_TOOLS_LINTIAN_GROUP darvolt_tools)

set(CPACK_DEBIAN_DARVOLT_PACKAGE_NAME darvolt)
set(CPACK_DEBIAN_DARVOLT_PACKAGE_SECTION games)
# Each package's summary is the first line of its description.
set(CPACK_DEBIAN_DARVOLT_DESCRIPTION [[chess game from the early days of the PC
A chess game from the early days of the IBM PC, rebuilt for today's Linux
desktops: play against the computer at four levels or another person at one
keyboard, on an emulated Color/Graphics Adapter with PC speaker tunes,
joystick or game controller entry, a printer log and saved games.]])

set(CPACK_DEBIAN_DARVOLT_TOOLS_PACKAGE_NAME darvolt-tools)
set(CPACK_DEBIAN_DARVOLT_TOOLS_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_DARVOLT_TOOLS_DESCRIPTION [[scripted runner of the DARVOLT chess game
darvscript runs the programs of the DARVOLT chess game without a window, on
a virtual screen and clock, driven by a script of keys and checks: for tests,
pictures of the screen and other programs that play the game. It holds the
game itself and needs no other package of it.]])
include(CPack)
