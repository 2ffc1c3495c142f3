// The state that the section list pass and the page reading-order pass share on one
// post-processing run of the dynamic view.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// A section-level kid as the list pass met it: its place among its section's kids then.
struct PageRecord {
  int32_t kidIndex = 0;
  pdf::Element element;
};

/// An element with the box of its marked content (16.16 PDF page space, y upwards).
struct BoxedElement {
  pdf::Element element;
  pdf::FixedRect box;
};

/// The page records, lists and counts of the two fix-up passes. A plain object: the passes read
/// and write its fields.
struct CIncorrectTagFixer {
  explicit CIncorrectTagFixer(int32_t pages) : pageCount(pages) {}

  int32_t pageCount = 0;                                   ///< Pages of the document.
  std::map<int32_t, std::vector<PageRecord>> pageRecords;  ///< 0-based page -> its kids in order.
  std::vector<BoxedElement> pageTextBoxes;      ///< Text boxes of the page being reordered, in reading order.
  std::vector<BoxedElement> listStack;          ///< Open list levels, by non-decreasing left edge.
  bool pageShared = false;                      ///< Some page holds kids of two sections.
  bool offsetsValid = true;                     ///< Cleared when page 0 has no records.
  std::map<int32_t, int32_t> nonContentCounts;  ///< Page -> artifact, header, footer and note kids.
  std::map<int32_t, int32_t> firstKidOffsets;   ///< Page -> position of its first kid in one section.
  int32_t runningOffset = 0;                    ///< Working value of the offset computation.
  int32_t currentPageSize = 0;                  ///< Working value of the offset computation.
  std::vector<int32_t> multiColumnPages;        ///< 1-based floating-object pages with text columns.
};

/// The box of an element's marked content; none when it has no marked content or a coordinate
/// is negative (content outside the page). Opens no frame.
std::optional<pdf::FixedRect> ValidBoxOf(pdf::Element element);

}  // namespace vlmx
