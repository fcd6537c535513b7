# Each library sees its own headers and those of the libraries it links, no others, so that an
# include across the layers the wrong way fails to compile.
#
#   darv_own_headers(TARGET FOLDER [BASE DIR])
#
# gives TARGET an include folder of its own in the build tree that holds links to the headers
# directly in DIR/FOLDER (DIR is src/ unless named), under the names the sources include them by:
# darv_own_headers(darv_rules rules) links build/include/darv_rules/rules/board.h to
# src/rules/board.h, so "rules/board.h" is found by darv_rules and by whatever links it. The
# headers of FOLDER's subfolders belong to their own libraries. A header added or removed shows on
# the next build, as the folder is searched again then.
function(darv_own_headers target folder)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "BASE" "")
  if(NOT ARG_BASE)
    set(ARG_BASE ${PROJECT_SOURCE_DIR}/src)
  endif()
  set(root ${CMAKE_BINARY_DIR}/include/${target})

  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${ARG_BASE} ${ARG_BASE}/${folder}/*.h)
  # Made afresh, so that a header removed from the sources is gone here too.
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header IN LISTS headers)
    file(CREATE_LINK ${ARG_BASE}/${header} ${root}/${header} SYMBOLIC)
  endforeach()

  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE $<BUILD_INTERFACE:${root}>)
  else()
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
  endif()
endfunction()
