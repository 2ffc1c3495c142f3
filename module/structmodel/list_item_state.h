// ListItemState: what the page tagging keeps of a paragraph that is a list item.
//
// Only list items carry it, so a paragraph makes it when the capture places the paragraph in a
// list; the many other paragraphs of a long document carry a pointer instead.
#pragma once

#include <cstdint>
#include <string>

namespace vlmx {

class CParagraph;

/// The list item's parts as the splitter makes them and the label characters still to place.
struct ListItemState {
  /// The list kind, read by the list-item splitter.
  int32_t listType = 1;
  /// List-label characters still to be placed.
  uint64_t labelCharacters = 0;
  /// The whole label was placed.
  uint8_t labelComplete = 0;
  /// The type given to the body paragraph.
  std::u16string bodyTypeName;
  /// The "Lbl" paragraph; not owned.
  CParagraph* labelParagraph = nullptr;
  /// The body paragraph; not owned.
  CParagraph* bodyParagraph = nullptr;
  /// The "LBody"; not owned.
  CParagraph* listBody = nullptr;

  /// The state of a paragraph that is no list item.
  static const ListItemState& None();
};

}  // namespace vlmx
