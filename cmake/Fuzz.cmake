# The fuzzing build (clang only): every library is compiled with libFuzzer's
# coverage, so that the fuzz targets in fuzz/ learn from the code they reach.
option(DARV_BUILD_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(DARV_BUILD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "DARV_BUILD_FUZZ needs clang (make fuzz chooses clang++-14)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
