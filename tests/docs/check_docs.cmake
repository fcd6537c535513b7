# cmake -DSOURCE_DIR=dir -DMAN_DIR=dir -DDARV1=exe -DDARVSCRIPT=exe -P check_docs.cmake
#
# What the README and the manual pages list, checked against the help texts and the programs:
# the packages the build installs, the settings, darvscript's options, commands and key names,
# and the window's keys.

set(failures "")
macro(fail message)
  string(APPEND failures "${message}\n")
endmacro()

# Words of TEXT as a sorted list without repeats, whatever the blanks and line ends between them.
function(word_list text result)
  string(STRIP "${text}" text)
  string(REGEX REPLACE "[ \n]+" ";" words "${text}")
  list(REMOVE_DUPLICATES words)
  list(SORT words)
  set(${result} "${words}" PARENT_SCOPE)
endfunction()

# The key names in the list of texts, each a list of keys joined by ",", " or " or roff's quotes.
function(key_list texts result)
  set(keys "")
  foreach(text IN LISTS texts)
    string(REGEX REPLACE "(, | or |\"|[|])" ";" items "${text}")
    foreach(item IN LISTS items)
      string(STRIP "${item}" item)
      if(NOT item STREQUAL "")
        list(APPEND keys "${item}")
      endif()
    endforeach()
  endforeach()
  set(${result} "${keys}" PARENT_SCOPE)
endfunction()

# Fails unless the named lists hold the same items.
function(expect_same what first_name first second_name second)
  list(SORT first)
  list(SORT second)
  if(NOT first STREQUAL second)
    string(REPLACE ";" " " first "${first}")
    string(REPLACE ";" " " second "${second}")
    set(failures "${failures}${what}:\n  ${first_name}: ${first}\n  ${second_name}: ${second}\n"
      PARENT_SCOPE)
  endif()
endfunction()

# The part of TEXT from the first match of BEGIN up to the first match of END after it.
function(section text begin end result)
  string(FIND "${text}" "${begin}" start)
  if(start LESS 0)
    message(FATAL_ERROR "no \"${begin}\"")
  endif()
  string(SUBSTRING "${text}" ${start} -1 text)
  string(FIND "${text}" "${end}" stop)
  string(SUBSTRING "${text}" 0 ${stop} text)
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# The options (--name) that PATTERN finds in TEXT, in the form --name; roff's \- read as -.
function(options_in text pattern result)
  string(REPLACE "\\-" "-" text "${text}")
  string(REGEX MATCHALL "${pattern}" matches "${text}")
  set(options "")
  foreach(match IN LISTS matches)
    string(REGEX MATCH "--[a-z-]+" option "${match}")
    if(NOT option MATCHES "^--(help|version)$")
      list(APPEND options ${option})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES options)
  set(${result} "${options}" PARENT_SCOPE)
endfunction()

file(READ ${SOURCE_DIR}/README.md readme)
file(READ ${SOURCE_DIR}/Makefile makefile)
file(READ ${MAN_DIR}/darv1.6 man_darv1)
file(READ ${MAN_DIR}/darvscript.1 man_darvscript)
execute_process(COMMAND ${DARV1} --help OUTPUT_VARIABLE help_darv1)
execute_process(COMMAND ${DARVSCRIPT} --help OUTPUT_VARIABLE help_darvscript)

# The packages that make play and make test install.
string(REGEX MATCH "\nPACKAGES := ([^\n]+)" ignored "${makefile}")
word_list("${CMAKE_MATCH_1}" build_packages)
string(REGEX MATCH "\nTEST_PACKAGES := [$][(]PACKAGES[)] ([^\n]+)" ignored "${makefile}")
word_list("${CMAKE_MATCH_1}" test_packages)
string(REGEX MATCH "the build needs [(]`([^`]+)`, and for `make test` also `([^`]+)`" ignored
  "${readme}")
word_list("${CMAKE_MATCH_1}" readme_build_packages)
word_list("${CMAKE_MATCH_2}" readme_test_packages)
expect_same("the build's packages" Makefile "${build_packages}" README "${readme_build_packages}")
expect_same("the test's packages" Makefile "${test_packages}" README "${readme_test_packages}")

# The settings.
options_in("${help_darv1}" "\n  --[a-z-]+" help_settings)
section("${readme}" "| option | variable |" "\n\n" readme_table)
options_in("${readme_table}" "\n[|] `--[a-z-]+" readme_settings)
section("${man_darv1}" ".SH OPTIONS" "\n.SH " man_options)
options_in("${man_options}" "\n[.]B[IR]? --[a-z-]+" man_settings)
expect_same("the settings" "darv1 --help" "${help_settings}" README "${readme_settings}")
expect_same("the settings" "darv1 --help" "${help_settings}" "man darv1" "${man_settings}")

# darvscript's options.
options_in("${help_darvscript}" "\n  --[a-z-]+" help_script_options)
section("${readme}" "\nOptions: `--disk" "\n\n" readme_script_paragraph)
options_in("${readme_script_paragraph}" "`--[a-z-]+" readme_script_options)
section("${man_darvscript}" ".SH OPTIONS" "\n.SH " man_script_section)
options_in("${man_script_section}" "\n[.]B[IR]? --[a-z-]+" man_script_options)
expect_same("darvscript's options" "darvscript --help" "${help_script_options}" README
  "${readme_script_options}")
expect_same("darvscript's options" "darvscript --help" "${help_script_options}" "man darvscript"
  "${man_script_options}")

# darvscript's commands: the same in the README and the manual, and each one darvscript knows.
section("${readme}" "| command | answer |" "\n\n" readme_commands_table)
# A second command of a row follows the first after a comma.
string(REGEX MATCHALL "(\n[|] |, )`[a-z]+" matches "${readme_commands_table}")
string(REGEX REPLACE "(\n[|] |, )`" "" readme_commands "${matches}")
section("${man_darvscript}" ".SH COMMANDS" "\n.SH " man_commands_section)
# A command opens its .TP entry; a second one on the same line stands between quotes.
string(REGEX MATCHALL "\n[.]B[IR]? [a-z]+|\" [a-z]+ \"" matches "${man_commands_section}")
set(man_commands "")
foreach(match IN LISTS matches)
  string(REGEX MATCH "[a-z]+ ?\"?$" word "${match}")
  string(REGEX REPLACE "[ \"]" "" word "${word}")
  list(APPEND man_commands ${word})
endforeach()
list(REMOVE_DUPLICATES readme_commands)
list(REMOVE_DUPLICATES man_commands)
expect_same("darvscript's commands" README "${readme_commands}" "man darvscript" "${man_commands}")
foreach(command IN LISTS readme_commands)
  file(WRITE ${WORK_DIR}/command.script "${command}\n")
  execute_process(COMMAND ${DARVSCRIPT} --disk ${WORK_DIR} darv1 ${WORK_DIR}/command.script
    OUTPUT_QUIET ERROR_VARIABLE err)
  if(err MATCHES "unknown command")
    fail("darvscript does not know the command ${command}")
  endif()
endforeach()

# The key names: the same list in the README and the manual, and every one a key.
string(REGEX MATCH "named keys: ([^|]+) [|]" ignored "${readme}")
string(REPLACE "," "" keys "${CMAKE_MATCH_1}")
word_list("${keys}" readme_keys)
string(REGEX MATCH "Named keys: ([^.]+([.][.][^.]+)*)[.]\n" ignored "${man_darvscript}")
string(REPLACE "," "" keys "${CMAKE_MATCH_1}")
word_list("${keys}" man_keys)
expect_same("darvscript's key names" README "${readme_keys}" "man darvscript" "${man_keys}")
set(keys "${readme_keys}")
string(REPLACE "F1..F10" "F1;F2;F3;F4;F5;F6;F7;F8;F9;F10" keys "${keys}")
string(REPLACE "CTRL+A..CTRL+Z" "CTRL+A;CTRL+M;CTRL+Z" keys "${keys}")
string(REPLACE ";" " " keys "${keys}")
file(WRITE ${WORK_DIR}/keys.script "key ${keys}\nquit\n")
execute_process(COMMAND ${DARVSCRIPT} --disk ${WORK_DIR} darv1 ${WORK_DIR}/keys.script
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  fail("darvscript refuses the documented key names (${keys}): ${err}")
endif()

# The window's own keys.
section("${help_darv1}" "Keys of the window" "\n\n" help_window_section)
string(REGEX MATCHALL "\n  (Alt|F)[^ ,]+(, [^ ,]+)*" matches "${help_window_section}")
key_list("${matches}" help_window_keys)
section("${readme}" "Keys of the window itself" "\n\n\n" readme_window_table)
string(REGEX MATCHALL "\n[|] (Alt|F)[^|]+" matches "${readme_window_table}")
key_list("${matches}" readme_window_keys)
section("${man_darv1}" ".SH WINDOW KEYS" "\n.SH " man_window_section)
string(REGEX MATCHALL "\n[.]BR? [^\n]+" matches "${man_window_section}")
string(REGEX REPLACE "\n[.]BR? " "" matches "${matches}")
key_list("${matches}" man_window_keys)
expect_same("the window's keys" "darv1 --help" "${help_window_keys}" README
  "${readme_window_keys}")
expect_same("the window's keys" "darv1 --help" "${help_window_keys}" "man darv1"
  "${man_window_keys}")

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${failures}")
endif()
