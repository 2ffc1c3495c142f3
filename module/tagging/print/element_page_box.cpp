/*
 * Fills in a marked element's page and box on its first sighting, turning the quad's fixed-point
 * corners into whole points. The vertical extent has three sources, tried in this order: a
 * negative value2, the quad itself when y is 0, else the line position.
 */
#include "module/tagging/print/element_page_box.h"

#include <cmath>

#include "module/marking/marked_element.h"

namespace vlmx {

namespace {

/// The height of a line that a line position stands for.
constexpr float kLineHeight = 12.0f;

double Points(pdf::Fixed value) { return static_cast<double>(value) / 65536.0; }

// Cuts toward zero: 71.9 gives 71 and -0.5 gives 0.
int32_t Whole(double value) { return static_cast<int32_t>(std::trunc(value)); }

}  // namespace

void SetElementPageBox(int32_t element, const pdf::FixedQuad& quad, int32_t page, float y, bool addFontSize) {
  MarkedElement* record = FindMarkedElement(element);
  if (record == nullptr || record->boxRecorded) return;
  const double y1 = Points(quad.topLeft.v);
  const double y2 = Points(quad.bottomRight.v);
  record->box[0] = Whole(Points(quad.topLeft.h));
  record->box[2] = Whole(Points(quad.bottomRight.h));
  if (record->value2 < 0) {
    // Subtracting a negative value raises the edge: y2 of 700 and value2 of -20 give 720.
    record->box[1] = Whole(y2 - record->value2);
    record->box[3] = Whole(y2);
  } else if (y == 0.0f) {
    record->box[1] = Whole(y1);
    record->box[3] = Whole(y2);
    if (addFontSize) {
      record->box[1] = Whole(record->box[1] + record->fontSize);
      record->box[3] = Whole(record->box[3] + record->fontSize);
    }
  } else {
    record->box[1] = Whole(y + kLineHeight);
    record->box[3] = Whole(y);
  }
  record->boxRecorded = true;
  record->pagePlusOne = page + 1;
}

}  // namespace vlmx
