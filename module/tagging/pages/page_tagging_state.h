// What page tagging keeps across the objects, containers and pages of one engine conversion,
// beside the page fields of the listener.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/pdf/handles.h"
#include "platform/pdf/positions.h"

namespace vlmx {

class IInlineRunSources;
struct NoteLinkView;

/// No link area is being measured.
inline constexpr int32_t kNoLinkArea = -1;

/// The footnote or endnote reference whose mark text is being counted.
struct NoteReferenceTracker {
  const NoteLinkView* noteLink = nullptr;  ///< The open reference, or none.
  int32_t noteRefArea = kNoLinkArea;       ///< Its link-area record while it is being measured.
  std::array<float, 4> area{};             ///< That record's area so far, top-down points.
  float areaPageHeight = 0.0f;             ///< The page height the area is measured against.
  int32_t expected = 0;                    ///< Characters of its mark text.
  int32_t seen = 0;                        ///< Characters counted so far.
};

/// Where the content taken out of the current container goes in the container's structure
/// parent: the inline elements and the text after them stay at the container's place, so that
/// words keep their place in the sentence and in the paragraph or item body.
struct ContainerPlace {
  pdf::Element parent;               ///< The container's own structure parent, or none.
  int32_t after = pdf::kInsertLast;  ///< Kid position after which the next item goes.
};

/// The walk state of page tagging and the note-reference tracker.
struct PageTaggingState {
  explicit PageTaggingState(IInlineRunSources* runSources) : sources(runSources) {}

  IInlineRunSources* sources;        ///< The marking's records; none when the request has none.
  pdf::Element previousTop;          ///< Top element of the previous top-level container.
  pdf::Element top;                  ///< Top element of the current one.
  pdf::Element markedContentParent;  ///< Structure parent of the current container.
  std::vector<pdf::Element> ancestors;
  size_t containerDepth = 0;  ///< Length of the element path before any inline element opened.
  ContainerPlace place;
  NoteReferenceTracker notes;
};

}  // namespace vlmx
