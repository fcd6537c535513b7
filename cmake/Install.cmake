# Where everything goes on `cmake --install`, after the GNU conventions:
#   bin/                          darvolt, darv1, darv2, darvuci (DARV_INSTALL_GAMESDIR), darvscript
#   share/applications/           the desktop entry, which starts darvolt
#   share/metainfo/               the AppStream description
#   share/icons/hicolor/NxN/apps/ the icon, drawn at build time by darvicon
#   share/man/man6, man1          the manual pages
#   share/doc/darvolt/            LICENSE, copyright, changelog
# The launcher starts the game programs from its own folder, so the three stay together.
include(GNUInstallDirs)

set(DARV_INSTALL_GAMESDIR "${CMAKE_INSTALL_BINDIR}" CACHE STRING
  "Folder for darvolt, darv1, darv2 and darvuci, relative to the prefix (for example games)")
set(DARV_RELEASE_DATE "2026-12-31")
set(DARV_PACKAGE_MAINTAINER "DARVOLT developers <darvolt@example.org>" CACHE STRING
  "Who answers for the package, as Debian's Maintainer field and changelog name them")

install(TARGETS darvolt darv1 darv2 darvuci RUNTIME DESTINATION ${DARV_INSTALL_GAMESDIR})
install(TARGETS darvscript RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
install(FILES ${packaging}/org.darvolt.darvolt.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/org.darvolt.darvolt.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${DARV_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The manual pages share their settings, window keys, files and exit status; Debian wants them
# compressed, as man reads them anyway.
set(DARV_MAN_DATE ${DARV_RELEASE_DATE})
file(READ ${packaging}/man/settings.roff.in settings)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${packaging}/man/settings.roff.in)
string(CONFIGURE "${settings}" DARV_MAN_SETTINGS @ONLY)
set(compressed_pages)
foreach(page darvolt.6 darv1.6 darv2.6 darvuci.6 darvscript.1)
  configure_file(${packaging}/man/${page}.in ${CMAKE_BINARY_DIR}/man/${page} @ONLY)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/${page}.gz
    COMMAND gzip -9nf -k ${CMAKE_BINARY_DIR}/man/${page}
    DEPENDS ${CMAKE_BINARY_DIR}/man/${page})
  list(APPEND compressed_pages ${CMAKE_BINARY_DIR}/man/${page}.gz)
  string(REGEX REPLACE ".*\\." "" section ${page})
  install(FILES ${CMAKE_BINARY_DIR}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()

configure_file(${packaging}/changelog.in ${CMAKE_BINARY_DIR}/doc/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/doc/changelog.gz
  COMMAND gzip -9nf -k ${CMAKE_BINARY_DIR}/doc/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog)
add_custom_target(darvolt_docs ALL DEPENDS ${compressed_pages} ${CMAKE_BINARY_DIR}/doc/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${packaging}/copyright ${CMAKE_BINARY_DIR}/doc/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
