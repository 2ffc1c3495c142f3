// The fuzz targets' own assertions: a broken invariant aborts, so that both libFuzzer and the
// replay driver report it as a crash with the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>

#define VLMX_FUZZ_CHECK(condition)                                                                \
  do {                                                                                            \
    if (!(condition)) {                                                                           \
      std::fprintf(stderr, "%s:%d: fuzz invariant broken: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                               \
    }                                                                                             \
  } while (false)
