// The whole document as the layout receives it.
#pragma once

#include <cstdint>
#include <vector>

#include "standins/layout/input/block.h"
#include "standins/layout/input/section_input.h"
#include "standins/layout/position.h"
#include "standins/layout/shaping/text_style.h"

namespace standins::layout {

/// A footnote or endnote: its own blocks in the notes story.
struct NoteInput {
  int32_t id = 0;  ///< The identity that reference items carry in `noteId`.
  StoryId story{StoryType::Footnotes, 0};
  std::vector<Block> blocks;
};

/// The room a text box gives its text, in points.
struct TextBoxFrame {
  double width = 0;
  double height = 0;
};

/// Where a text box's text stands between the top and the bottom of the box.
enum class TextAnchor : uint8_t { Top, Middle, Bottom };

/// The text of a text box, in a story of its own.
struct TextBoxInput {
  StoryId story{StoryType::TextFrame, 0};
  std::vector<Block> blocks;
  /// Linked boxes: the outer size of each box of the chain, in the chain's order; the text is laid
  /// out at the first box's width and fills one box after the other. Empty for a box of its own.
  std::vector<TextBoxFrame> chain;
  double paddingStart = 7.2;
  double paddingEnd = 7.2;
  double paddingTop = 3.6;
  double paddingBottom = 3.6;
  TextAnchor anchor = TextAnchor::Top;
  /// The box grows to hold its text; a box that does not shows no text beyond its insets.
  bool growsToText = false;
};

/// The document: sections of the main story, notes and text boxes.
struct DocumentInput {
  std::vector<SectionInput> sections;
  std::vector<NoteInput> footnotes;
  std::vector<NoteInput> endnotes;
  std::vector<TextBoxInput> textBoxes;
  bool evenAndOddHeaders = false;
  TextStyle lineNumberStyle;  ///< The formatting of line numbers in the margin.
};

}  // namespace standins::layout
