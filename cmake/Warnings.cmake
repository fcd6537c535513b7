# Warnings for every target of the project, errors when DARV_WERROR is on (CI).
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
if(DARV_WERROR)
  add_compile_options(-Werror)
endif()
