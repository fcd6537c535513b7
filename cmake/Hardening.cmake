# The hardening that Debian builds its packages with, for optimised builds: checked string and
# memory functions, and a read-only relocation table bound at start.
if(NOT DARV_SANITIZE)
  add_compile_options($<$<CONFIG:Release,RelWithDebInfo>:-D_FORTIFY_SOURCE=2>
    $<$<CONFIG:Release,RelWithDebInfo>:-fstack-protector-strong>)
  add_link_options($<$<CONFIG:Release,RelWithDebInfo>:LINKER:-z,relro,-z,now>)
endif()
