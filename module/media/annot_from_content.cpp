/*
 * Works out where a media annotation lies from the page content printed for it. The object boxes
 * in the given range are united in record.annotRect, and the record is then marked placed and
 * given its structure element.
 */
#include "module/media/annot_from_content.h"

#include <algorithm>

#include "module/include/hft_table.h"
#include "module/marking/media_records.h"
#include "module/media/media_struct_element.h"
#include "platform/pdf/fixed.h"
#include "platform/pdf/page_edit_read.h"

namespace vlmx {

namespace {

// One 65536th: fixed-point values carry 16 fraction bits, so 4718592 is 72 points.
constexpr double kPointsPerFixedUnit = 1.52587890625e-5;

float Points(pdf::Fixed value) { return static_cast<float>(value * kPointsPerFixedUnit); }

void UniteObjectBox(MediaAnnotParams& record, pdf::ContentObject object, bool first) {
  pdf::FixedRect box;
  CallHost(pdf::PageEditRead::BoundingBox, object, &box);
  const float height = record.pageHeight;
  // PDF measures y upwards from the page's bottom. On a page 792 high, a top of 700 becomes 92 and
  // a bottom of 650 becomes 142, so top is the smaller value.
  const float left = Points(box.left), top = height - Points(box.top);
  const float right = Points(box.right), bottom = height - Points(box.bottom);
  float* area = record.annotRect;
  area[0] = first ? left : std::min(area[0], left);
  area[1] = first ? top : std::min(area[1], top);
  area[2] = first ? right : std::max(area[2], right);
  area[3] = first ? bottom : std::max(area[3], bottom);
}

}  // namespace

void PlaceAnnotFromContentRange(MediaAnnotParams& record, pdf::Document document, pdf::Content content,
                                int32_t first, int32_t last) {
  const int32_t count = CallHost(pdf::PageEditRead::ObjectCount, content);
  // With 5 objects, a last of 9 or -1 becomes 4, and a first of 7 is then pulled back to 4. Empty
  // content gives -1 for both and ends below.
  const int32_t to = last >= 0 && last < count ? last : count - 1;
  const int32_t from = std::min(first, to);
  if (from < 0) return;
  for (int32_t i = from; i <= to; ++i)
    UniteObjectBox(record, CallHost(pdf::PageEditRead::ObjectAt, content, i), i == from);
  record.placed = true;
  CreateMediaStructElement(record, document);
}

}  // namespace vlmx
