// Outline items: one per heading outside tables, nested by level, or the document's bookmarks
// under one item.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pdf/handles.h"

namespace standins::engine {

class Destinations;
struct DrawContext;

/// A heading to list, with where it stands.
struct OutlineEntry {
  int32_t level = 0;
  std::u16string title;
  int32_t layoutPage = 0;
  double x = 0;
  double y = 0;
};

/// Nests the headings by level under the outline's root.
void WriteHeadingOutline(pdf::Document document, const Destinations& destinations,
                         const std::vector<OutlineEntry>& headings);

/// Lists the visible bookmarks of the main text, in text order, under one item titled `title`.
void WriteBookmarkOutline(const DrawContext& context, const Destinations& destinations,
                          const std::u16string& title);

}  // namespace standins::engine
