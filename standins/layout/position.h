// Where a piece of text lies in its document: a story and a UTF-16 position inside it.
#pragma once

#include <cstdint>

namespace standins::layout {

/// A position in a story, in UTF-16 units from 0.
using Position = int32_t;

/// A story of the document; the values are those of the word processor's story types.
enum class StoryType : int32_t {
  Main = 1,
  Footnotes = 2,
  Endnotes = 3,
  Comments = 4,
  TextFrame = 5,
  EvenPagesHeader = 6,
  PrimaryHeader = 7,
  EvenPagesFooter = 8,
  PrimaryFooter = 9,
  FirstPageHeader = 10,
  FirstPageFooter = 11,
};

/// A story, with an index where several stories share a type (text frames, headers of sections).
struct StoryId {
  StoryType type = StoryType::Main;
  int32_t index = 0;

  bool operator==(const StoryId&) const = default;
  auto operator<=>(const StoryId&) const = default;
};

/// The main text of the document.
inline constexpr StoryId kMainStory{StoryType::Main, 0};

}  // namespace standins::layout
