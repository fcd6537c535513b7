#pragma once

#include <cstdio>
#include <cstdlib>

// A broken promise of the code under fuzzing: report it and abort, so that
// libFuzzer keeps the input as a crash (and the corpus replay fails), in the
// release-style builds where assert is off as well.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)
