// The caller's choices for one run of the binary document patcher.
#pragma once

#include <cstdint>

namespace vlmx {

/// How the patcher colours the stories; the colour tables hold one packed colour per story 0-7.
struct DocPatchOptions {
  uint8_t step = 4;                   ///< The amount by which a colour channel advances.
  uint8_t printHidden = 1;            ///< Hidden text counts as visible.
  const uint32_t* colours = nullptr;  ///< The first colour of each story 0-7.
  const uint32_t* limits = nullptr;   ///< The last colour allowed in each story 0-7.
  uint8_t deletedSel = 1;             ///< 1: runs marked deleted are invisible; 0: runs marked inserted.
};

}  // namespace vlmx
