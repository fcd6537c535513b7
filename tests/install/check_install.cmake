# cmake -DBUILD_DIR=dir -DPREFIX=dir -DGAMESDIR=bin -DBINDIR=bin -DVERSION=x.y -P check_install.cmake

function(fail message)
  message(FATAL_ERROR "${message}")
endfunction()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  fail("cmake --install failed (${status}):\n${out}\n${err}")
endif()

# Exactly these files, nothing missing and nothing more.
set(expected
  ${GAMESDIR}/darvolt ${GAMESDIR}/darv1 ${GAMESDIR}/darv2 ${GAMESDIR}/darvuci
  ${BINDIR}/darvscript
  share/applications/org.darvolt.darvolt.desktop
  share/metainfo/org.darvolt.darvolt.metainfo.xml
  share/man/man6/darvolt.6.gz share/man/man6/darv1.6.gz share/man/man6/darv2.6.gz
  share/man/man6/darvuci.6.gz share/man/man1/darvscript.1.gz
  share/doc/darvolt/LICENSE share/doc/darvolt/copyright share/doc/darvolt/changelog.gz
  share/doc/darvolt-tools/copyright share/doc/darvolt-tools/changelog.gz)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/darvolt.png)
endforeach()
list(REMOVE_DUPLICATES expected)
list(SORT expected)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " installed_lines "${installed}")
  string(REPLACE ";" "\n  " expected_lines "${expected}")
  fail("installed:\n  ${installed_lines}\nexpected:\n  ${expected_lines}")
endif()

# The icon is a square PNG of its folder's size: bytes 16..23 of a PNG hold width and height.
foreach(size 16 256)
  file(READ ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/darvolt.png header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 16 dimensions)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    fail("the ${size} icon is not a PNG")
  endif()
  string(SUBSTRING "${dimensions}" 0 8 width)
  string(SUBSTRING "${dimensions}" 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    fail("the ${size} icon is ${width} x ${height}")
  endif()
endforeach()

# The desktop entry starts the launcher with the diskette in the user's data folder.
file(STRINGS ${PREFIX}/share/applications/org.darvolt.darvolt.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=darvolt --user-data")
  fail("the desktop entry runs \"${exec}\"")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE}
      ${PREFIX}/share/applications/org.darvolt.darvolt.desktop
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
    fail("desktop-file-validate:\n${out}${err}")
  endif()
else()
  message(STATUS "desktop-file-validate is not installed: the desktop entry is not validated")
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net
      ${PREFIX}/share/metainfo/org.darvolt.darvolt.metainfo.xml
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    fail("appstreamcli validate:\n${out}${err}")
  endif()
else()
  message(STATUS "appstreamcli is not installed: the metainfo is not validated")
endif()

# The manual pages state the exit status, and format without a warning.
find_program(GROFF groff)
foreach(page man6/darvolt.6 man6/darv1.6 man6/darv2.6 man6/darvuci.6 man1/darvscript.1)
  execute_process(COMMAND gzip -dc ${PREFIX}/share/man/${page}.gz OUTPUT_VARIABLE source
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT source MATCHES "\n[.]SH EXIT STATUS\n")
    fail("man ${page}: no exit status")
  endif()
  if(GROFF)
    execute_process(COMMAND gzip -dc ${PREFIX}/share/man/${page}.gz
      COMMAND ${GROFF} -man -ww -z -Tutf8 RESULT_VARIABLE status ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT err STREQUAL "")
      fail("man ${page}: ${err}")
    endif()
  endif()
endforeach()

# The installed programs answer from where they were installed.
foreach(program darvolt darv1 darv2 darvuci)
  execute_process(COMMAND ${PREFIX}/${GAMESDIR}/${program} --version
    RESULT_VARIABLE status OUTPUT_VARIABLE out)
  if(NOT status EQUAL 0 OR NOT out STREQUAL "${program} (DARVOLT) ${VERSION}\n")
    fail("${program} --version: status ${status}, \"${out}\"")
  endif()
endforeach()
