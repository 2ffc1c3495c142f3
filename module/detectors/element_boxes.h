// The boxes of a page's elements, as the flowchart detector and the object associator compare
// them, and how much of the page a box covers.
#pragma once

#include <cstdint>
#include <vector>

#include "module/styling/element_record.h"
#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// One element of a page with its box.
struct ElementBoxEntry {
  pdf::Element element;
  pdf::FixedRect box;         ///< From the element's marked content; 16.16, top above bottom.
  int32_t elementNumber = 0;  ///< The element's number, as its record gives it.
  int32_t recordIndex = 0;    ///< The index of the element's record among the page's records.
};

/// The entry of a page's record `index`. Opens no frame.
ElementBoxEntry BoxEntryOf(const std::vector<ElementRecord>& records, size_t index);

/// The area of a box as a percentage of the page's media box; 0.0 on a host error.
double PageCoveragePercent(pdf::Document document, const pdf::FixedRect& box, uint32_t pageIndex);

/// The area of a box in square points.
double BoxArea(const pdf::FixedRect& box);

/// Makes `box` the union of itself and `other`.
void WidenBox(pdf::FixedRect& box, const pdf::FixedRect& other);

}  // namespace vlmx
