// Everything the layout of a document gives: pages, the places of row marks, and what could not
// be drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "standins/layout/pages/page.h"
#include "standins/layout/position.h"

namespace standins::layout {

/// An object that keeps its frame but is not drawn; the user is told.
struct UndrawnObject {
  int32_t id = -1;
  int32_t page = 0;
  Rect frame;
};

/// The pages of a document.
struct LayoutResult {
  std::vector<Page> pages;
  std::vector<UndrawnObject> undrawn;
};

}  // namespace standins::layout
