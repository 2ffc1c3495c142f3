#include "module/tagging/pages/marked_element_boxes.h"

#include <cmath>

#include "module/marking/marked_element.h"

namespace vlmx {

namespace {

float Points(pdf::Fixed value) { return static_cast<float>(value) / static_cast<float>(pdf::kFixedOne); }

int32_t WholePoints(float value) { return static_cast<int32_t>(std::trunc(value)); }

}  // namespace

// The engine route gives no line position and asks for the font size to be added: the box then
// runs from the marker's top to its bottom, each raised by the record's font size. A record
// whose end is negative holds minus an object's height, which the top is raised by instead.
void MarkedElementBoxes::SetElementPageBox(int32_t element, const pdf::FixedQuad& box, int32_t page) {
  MarkedElement* record = FindMarkedElement(element);
  if (record == nullptr || record->boxRecorded) return;
  const float bottom = Points(box.bottomRight.v);
  record->box[0] = WholePoints(Points(box.topLeft.h));
  record->box[2] = WholePoints(Points(box.bottomRight.h));
  if (record->value2 < 0) {
    record->box[1] = WholePoints(bottom - static_cast<float>(record->value2));
    record->box[3] = WholePoints(bottom);
  } else {
    record->box[1] = WholePoints(Points(box.topLeft.v) + record->fontSize);
    record->box[3] = WholePoints(bottom + record->fontSize);
  }
  record->boxRecorded = true;
  record->pagePlusOne = page + 1;
}

}  // namespace vlmx
