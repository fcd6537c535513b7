# The Debian package, from what `cmake --install` puts in place: `cpack -G DEB` in a release
# build (`make deb`). Its dependencies come from the shared libraries the programs link.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME darvolt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The DARVOLT developers")
set(CPACK_PACKAGE_CONTACT "${DARV_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chess game from the early days of the PC")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The summary above is the first line; this follows it.
set(CPACK_PACKAGE_DESCRIPTION [[
A chess game from the early days of the IBM PC, rebuilt for today's Linux
desktops: play against the computer at four levels or another person at one
keyboard, on an emulated Color/Graphics Adapter with PC speaker tunes,
joystick or game controller entry, a printer log and saved games.]])
include(CPack)
