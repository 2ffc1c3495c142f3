# Compiler launcher, linker and warnings shared by every target.

find_program(VLMX_CCACHE ccache)
if(VLMX_CCACHE)
  # Precompiled headers need these sloppiness flags to be cached at all.
  set(_launcher ${CMAKE_COMMAND} -E env
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      ${VLMX_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
endif()

find_program(VLMX_LLD ld.lld)
if(VLMX_LLD)
  add_link_options(-fuse-ld=lld)
  # Debian's lld 14 loses the unwind tables of the cold parts that g++ splits off at -O2 and up,
  # so an exception thrown there calls std::terminate; keep functions whole.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fno-reorder-blocks-and-partition)
  endif()
endif()

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor>)
# g++ 12 at -O3 reports std::string concatenation as out-of-bounds copies (GCC bugs 105329, 105545,
# 105651); those checks are off for it. The sanitizer preset finds the real overflows.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-stringop-overflow> $<$<COMPILE_LANGUAGE:CXX>:-Wno-restrict>
      $<$<COMPILE_LANGUAGE:CXX>:-Wno-array-bounds>)
endif()
if(VLMX_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

if(VLMX_SANITIZE)
  # The sanitizers' instrumentation makes g++ report uninitialised reads inside the standard library.
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
      $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  add_link_options(-fsanitize=address,undefined)
  # Every test program links the whole module statically; with full debug information the
  # sanitizer build's programs come to over 20 GB. Line tables are all a sanitizer's report needs,
  # and compressed they take a tenth of the room.
  add_compile_options(-g1 -gz)
  add_link_options(-Wl,--compress-debug-sections=zlib)
endif()

option(VLMX_SANITIZE_THREADS "Build with ThreadSanitizer (not together with VLMX_SANITIZE)" OFF)
if(VLMX_SANITIZE_THREADS)
  if(VLMX_SANITIZE)
    message(FATAL_ERROR "ThreadSanitizer cannot be combined with AddressSanitizer")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>
      $<$<CXX_COMPILER_ID:GNU>:-Wno-tsan>)
  add_link_options(-fsanitize=thread)
endif()

option(VLMX_COVERAGE "Instrument every target for gcov's line and function counts" OFF)
if(VLMX_COVERAGE)
  add_compile_options(--coverage)
  add_link_options(--coverage)
endif()
