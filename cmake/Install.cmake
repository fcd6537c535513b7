# Where everything goes on `cmake --install`, after the GNU conventions:
#   bin/                          darvolt, darv1, darv2, darvuci (DARV_INSTALL_GAMESDIR), darvscript
#   share/applications/           the desktop entry, which starts darvolt
#   share/metainfo/               the AppStream description
#   share/icons/hicolor/NxN/apps/ the icon, drawn at build time by darvicon
#   share/man/man6, man1          the manual pages
#   share/doc/darvolt/            LICENSE, copyright, changelog
#   share/doc/darvolt-tools/      copyright, changelog
#   share/lintian/overrides/      lintian's false notes, in the Debian packages only
# The launcher starts the game programs from its own folder, so the three stay together.
# The parts are components, one Debian package each (cmake/Package.cmake): game (darvolt) and
# tools (darvolt-tools, the developer's darvscript). The licence's full text is a component
# of its own, left out of the packages, as Debian keeps it in /usr/share/common-licenses.
include(GNUInstallDirs)

set(DARV_INSTALL_GAMESDIR "${CMAKE_INSTALL_BINDIR}" CACHE STRING
  "Folder for darvolt, darv1, darv2 and darvuci, relative to the prefix (for example games)")
set(DARV_RELEASE_DATE "2026-12-31")
set(DARV_PACKAGE_MAINTAINER "DARVOLT developers <darvolt@example.org>" CACHE STRING
  "Who answers for the package, as Debian's Maintainer field and changelog name them")

install(TARGETS darvolt darv1 darv2 darvuci RUNTIME DESTINATION ${DARV_INSTALL_GAMESDIR}
  COMPONENT game)
install(TARGETS darvscript RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tools)
# A stripped installation (`--strip`, and the packages) also loses the compiler's .comment and
# the .note section, as Debian's own packages do.
foreach(program darvolt darv1 darv2 darvuci darvscript)
  set(folder ${DARV_INSTALL_GAMESDIR})
  set(component game)
  if(program STREQUAL darvscript)
    set(folder ${CMAKE_INSTALL_BINDIR})
    set(component tools)
  endif()
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${folder}/$<TARGET_FILE_NAME:${program}>\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()" COMPONENT ${component})
endforeach()

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
install(FILES ${packaging}/org.darvolt.darvolt.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES ${packaging}/org.darvolt.darvolt.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)
install(DIRECTORY ${DARV_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
  COMPONENT game)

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
  set(component game)
  if(page STREQUAL darvscript.1)
    set(component tools)
  endif()
  install(FILES ${CMAKE_BINARY_DIR}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section}
    COMPONENT ${component})
endforeach()

configure_file(${packaging}/changelog.in ${CMAKE_BINARY_DIR}/doc/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/doc/changelog.gz
  COMMAND gzip -9nf -k ${CMAKE_BINARY_DIR}/doc/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog)
add_custom_target(darvolt_docs ALL DEPENDS ${compressed_pages} ${CMAKE_BINARY_DIR}/doc/changelog.gz)
# Each package has its own copyright and changelog, and for lintian alone the notes of its that
# are false, with the reasons (installed only for the packages).
set(DARV_PACKAGE_game darvolt)
set(DARV_PACKAGE_tools darvolt-tools)
foreach(component game tools)
  set(package ${DARV_PACKAGE_${component}})
  install(FILES ${packaging}/copyright ${CMAKE_BINARY_DIR}/doc/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
  install(FILES ${packaging}/lintian/${package}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT ${component}_lintian
    EXCLUDE_FROM_ALL)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT licence)
