#pragma once

#include <cstdio>
#include <cstdlib>

// A fuzz target's own rule about what a reader returned: broken, it stops the run at once, so that
// the fuzzer keeps the input that broke it.
#define QINGHE_FUZZ_CHECK(condition)                                                                 \
    do {                                                                                             \
        if (!(condition)) {                                                                          \
            std::fprintf(stderr, "%s:%d: %s does not hold\n", __FILE__, __LINE__, #condition);       \
            std::abort();                                                                            \
        }                                                                                            \
    } while (false)
