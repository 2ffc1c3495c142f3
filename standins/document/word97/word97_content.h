// What a Word 97-2003 binary document holds, as the writer lays it out: the text of each story
// and the character runs over all of it, with their property modifiers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace standins::document::word97 {

using Bytes = std::vector<uint8_t>;

/// The stories in the order of their character counts in the FIB.
enum class Word97Story : uint8_t {
  Main,
  Footnotes,
  HeadersFooters,
  Macro,
  Comments,
  Endnotes,
  TextBoxes,
  HeaderTextBoxes,
};
inline constexpr size_t kWord97StoryCount = 8;

/// A run of characters and its character property modifiers (grpprl).
struct Word97Run {
  uint32_t length = 0;
  Bytes grpprl;
};

/// The text of every story, each paragraph ending with '\r' (or 0x07 for a cell or row end),
/// and the runs, in text order, that cover all of it.
struct Word97Content {
  std::array<std::u16string, kWord97StoryCount> stories;
  std::vector<Word97Run> runs;

  /// The text of all stories, in file order.
  std::u16string AllText() const;
};

}  // namespace standins::document::word97
