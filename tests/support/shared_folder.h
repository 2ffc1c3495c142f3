// The shared folder of real documents and tools that some tests need, and what a test that
// skips without it tells the person who runs it.
#pragma once

namespace test_support {

/// Why a test skips: where the shared folder was looked for, and how to point the build at it.
inline constexpr char kSharedFolderMissing[] =
    "the shared corpus and tools are not at " VLMX_SHARED_DIR
    "; point the build at them with VLMX_SHARED_DIR=/path/to/shared scripts/test (or cmake "
    "-DVLMX_SHARED_DIR=...)";

}  // namespace test_support
