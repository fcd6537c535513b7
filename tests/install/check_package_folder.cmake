# cmake -DSOURCE_DIR=dir -P check_package_folder.cmake
#
# `make deb` configures its build with the game programs in PREFIX/games. Were that the release
# build's folder, a later `make build-release` and `cmake --install build/release --prefix
# ~/.local` would keep the setting and put the games off the search path. The two commands
# must configure folders of their own, and only the package's moves the games.

function(configured_folder target result_folder result_line)
  execute_process(COMMAND make --no-print-directory -n ${target} WORKING_DIRECTORY ${SOURCE_DIR}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "make -n ${target} failed (${status}):\n${err}")
  endif()
  if(NOT out MATCHES "\ncmake -S [.] -B ([^ \n]+)[^\n]*")
    message(FATAL_ERROR "make -n ${target} configures no build:\n${out}")
  endif()
  set(${result_folder} ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(${result_line} "${CMAKE_MATCH_0}" PARENT_SCOPE)
endfunction()

configured_folder(deb deb_folder deb_line)
configured_folder(build-release release_folder release_line)
if(deb_folder STREQUAL release_folder)
  message(FATAL_ERROR "make deb and make build-release both configure ${deb_folder}")
endif()
if(NOT deb_line MATCHES "-DDARV_INSTALL_GAMESDIR=games")
  message(FATAL_ERROR "make deb does not put the games in /usr/games:${deb_line}")
endif()
if(release_line MATCHES "DARV_INSTALL_GAMESDIR")
  message(FATAL_ERROR "make build-release moves the games:${release_line}")
endif()
