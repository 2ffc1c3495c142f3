#include "module/marking/range_geometry.h"

#include "platform/word/all.h"

namespace vlmx {

namespace {

float PositionOf(const word::Range& point, word::WdInformation kind) {
  return com::FromVariant<float>(point.Information(kind).ConvertedTo(com::VT_R4));
}

void FillFromEnds(LinkGeometry& box, const word::Range& start, const word::Range& end) {
  start.Collapse(word::Direction::Start);
  end.Collapse(word::Direction::End);
  box.values[0] = PositionOf(start, word::WdInformation::HorizontalPositionRelativeToPage);
  box.values[1] = PositionOf(start, word::WdInformation::VerticalPositionRelativeToPage);
  box.values[2] = PositionOf(end, word::WdInformation::HorizontalPositionRelativeToPage);
  box.values[3] = PositionOf(end, word::WdInformation::VerticalPositionRelativeToPage);
}

}  // namespace

void GetRangeGeometry(LinkGeometry& box, const word::Range& range) {
  FillFromEnds(box, range.Duplicate(), range.Duplicate());
}

void GetSelectionGeometry(LinkGeometry& box, const word::Selection& selection) {
  const word::Range range = selection.Range();
  FillFromEnds(box, range.Duplicate(), range.Duplicate());
}

}  // namespace vlmx
