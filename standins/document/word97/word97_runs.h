// The text and the character runs of a Word 97-2003 document, read from its two streams.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "standins/document/word97/word97_content.h"

namespace standins::document::word97 {

/// A run by character positions, with the colour its last sprmCCv gives (0xRRGGBB).
struct ColouredRun {
  uint32_t cpStart = 0;
  uint32_t cpEnd = 0;
  std::optional<uint32_t> colour;
};

/// What the reader takes from a file: the stories' text and the runs over it.
struct Word97Text {
  std::array<uint32_t, kWord97StoryCount> storyCounts{};
  std::u16string text;
  std::vector<ColouredRun> runs;
};

/// Reads the FIB's story counts, the text through the piece table and the runs through the
/// character bin table. Throws PackageError when a table points outside its stream.
Word97Text ReadWord97Text(const Bytes& document, const Bytes& table);

}  // namespace standins::document::word97
