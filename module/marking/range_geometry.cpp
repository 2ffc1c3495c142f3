/*
 * Fills the first four values of a LinkGeometry with the line box measured for a range or
 * selection, in the order x0, y0, x1, y1.
 */
#include "module/marking/range_geometry.h"

#include "module/capture/range_geometry.h"

namespace vlmx {

namespace {

void CopyLine(LinkGeometry& box, const PageLineGeometry& line) {
  box.values[0] = line.x0;
  box.values[1] = line.y0;
  box.values[2] = line.x1;
  box.values[3] = line.y1;
}

}  // namespace

void GetRangeGeometry(LinkGeometry& box, const word::Range& range) {
  PageLineGeometry line;
  // Resolves to the overload that takes a PageLineGeometry, so this is no recursion.
  GetRangeGeometry(line, range);
  CopyLine(box, line);
}

void GetSelectionGeometry(LinkGeometry& box, const word::Selection& selection) {
  PageLineGeometry line;
  GetSelectionGeometry(line, selection);
  CopyLine(box, line);
}

}  // namespace vlmx
