/*
 * Measures element boxes and does plain arithmetic on them in page space, where top lies above
 * bottom. An entry pairs the box of an element's marked content with the record it came from, so a
 * caller can get back from a box to its record. Sizes are converted from fixed point to floating
 * point before they are multiplied.
 */
#include "module/detectors/element_boxes.h"

#include <algorithm>

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/element_bbox.h"
#include "module/tagging/rework_steps/acquired_page.h"
#include "platform/pdf/doc_model.h"

namespace vlmx {

namespace {

constexpr double kPercent = 100.0;

double HeightOf(const pdf::FixedRect& box) {
  return pdf::FixedToFloat(box.top) - pdf::FixedToFloat(box.bottom);
}
double WidthOf(const pdf::FixedRect& box) {
  return pdf::FixedToFloat(box.right) - pdf::FixedToFloat(box.left);
}

}  // namespace

// `index` must be below the record count, as the access is unchecked. The box starts as the empty
// rectangle, so it has a defined value even if the lookup leaves it unwritten.
ElementBoxEntry BoxEntryOf(const std::vector<ElementRecord>& records, size_t index) {
  ElementBoxEntry entry;
  entry.element = records[index].element;
  entry.box = kEmptyFixedRect;
  GetStructElemBBox(entry.element, &entry.box, ContainerFilter{}, false);
  entry.elementNumber = records[index].elementNumber;
  entry.recordIndex = static_cast<int32_t>(index);
  return entry;
}

double PageCoveragePercent(pdf::Document document, const pdf::FixedRect& box, uint32_t pageIndex) {
  return SwallowOr(ErrorKinds::Host, "PageCoveragePercent", 0.0, [&] {
    HostFrame frame;
    const AcquiredPage page(document, static_cast<int32_t>(pageIndex));
    pdf::FixedRect media;
    CallHost(pdf::DocModel::MediaBox, page.Get(), &media);
    const double pageHeight = HeightOf(media);
    const double pageWidth = WidthOf(media);
    // A page without height or width would cause a division by zero, so it counts as uncovered.
    if (pageHeight <= 0.0 || pageWidth <= 0.0) return 0.0;
    // A 306 by 396 box on a 612 by 792 page gives 0.5 * 0.5 * 100 = 25.
    return HeightOf(box) / pageHeight * (WidthOf(box) / pageWidth) * kPercent;
  });
}

double BoxArea(const pdf::FixedRect& box) { return HeightOf(box) * WidthOf(box); }

void WidenBox(pdf::FixedRect& box, const pdf::FixedRect& other) {
  box.left = std::min(box.left, other.left);
  box.top = std::max(box.top, other.top);
  box.right = std::max(box.right, other.right);
  box.bottom = std::min(box.bottom, other.bottom);
}

}  // namespace vlmx
