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
  if(out MATCHES "\ncmake -S [.] -B ([^ \n]+)[^\n]*")
    set(${result_folder} ${CMAKE_MATCH_1} PARENT_SCOPE)
    set(${result_line} "${CMAKE_MATCH_0}" PARENT_SCOPE)
  elseif(out MATCHES "\ncmake --preset ([^ \n]+)[^\n]*")
    # A preset of CMakePresets.json: its folder, and its settings as the line.
    set(line "${CMAKE_MATCH_0}")
    set(name ${CMAKE_MATCH_1})
    file(READ ${SOURCE_DIR}/CMakePresets.json presets)
    string(JSON count LENGTH "${presets}" configurePresets)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON preset GET "${presets}" configurePresets ${i})
      string(JSON preset_name GET "${preset}" name)
      if(preset_name STREQUAL name)
        string(JSON folder GET "${preset}" binaryDir)
        string(REPLACE "\${sourceDir}/" "" folder "${folder}")
        set(${result_folder} ${folder} PARENT_SCOPE)
        set(${result_line} "${line} ${preset}" PARENT_SCOPE)
        return()
      endif()
    endforeach()
    message(FATAL_ERROR "make -n ${target} configures the preset ${name}, which is not there")
  else()
    message(FATAL_ERROR "make -n ${target} configures no build:\n${out}")
  endif()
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
