# vlmx_library(NAME TYPE DIR [LIBS ...]): a library of every .cpp below DIR.
# One library a folder keeps the CMake files out of the way of the code.
function(vlmx_library name type dir)
  cmake_parse_arguments(ARG "" "" "LIBS;PCH" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT sources)
    # A folder that holds headers only still gives a target to link against.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    return()
  endif()
  add_library(${name} ${type} ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  if(ARG_PCH)
    target_precompile_headers(${name} PRIVATE ${ARG_PCH})
  endif()
endfunction()

# The test binaries' definitions, the same for all, so that they can share one precompiled header.
macro(vlmx_test_definitions target)
  target_compile_definitions(${target} PRIVATE
      VLMX_SHARED_DIR="${VLMX_SHARED_DIR}" VLMX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endmacro()

# vlmx_test_pch(): the one precompiled header of every test binary (one copy instead of one per
# binary, which cost some gigabytes of build folder).
function(vlmx_test_pch)
  if(TARGET vlmx_test_pch)
    return()
  endif()
  set(stub "${PROJECT_BINARY_DIR}/vlmx_test_pch.cpp")
  if(NOT EXISTS "${stub}")
    file(WRITE "${stub}" "// Compiles the tests' shared precompiled header.\n")
  endif()
  # An executable like the tests, so that it is compiled with their flags (-fPIE, not -fPIC).
  add_executable(vlmx_test_pch "${stub}")
  target_link_libraries(vlmx_test_pch PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  vlmx_test_definitions(vlmx_test_pch)
  target_precompile_headers(vlmx_test_pch PRIVATE <gtest/gtest.h> <string> <vector> <memory>)
endfunction()

# vlmx_test(NAME DIR [LIBS ...] [RESOURCE_LOCK NAME]): one GoogleTest binary of every .cpp below
# DIR. Tests that hold the same lock run one at a time: each of the corpus-wide tests converts the
# whole corpus, and several at once leave a sanitizer build's conversions without an answer in time.
function(vlmx_test name dir)
  cmake_parse_arguments(ARG "" "RESOURCE_LOCK" "LIBS" ${ARGN})
  set(lock)
  if(ARG_RESOURCE_LOCK)
    set(lock RESOURCE_LOCK "${ARG_RESOURCE_LOCK}")
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  vlmx_test_definitions(${name})
  vlmx_test_pch()
  target_precompile_headers(${name} REUSE_FROM vlmx_test_pch)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "VLMX_BUILD_DIR=${PROJECT_BINARY_DIR}" ${lock})
endfunction()

# The precompiled headers that the large libraries share.
set(VLMX_COMMON_PCH <string> <string_view> <vector> <memory> <map> <unordered_map> <optional>
    <functional> <cstdint> <algorithm> <stdexcept>)
