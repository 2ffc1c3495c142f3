/*
 * Fills the three channels either by splitting a packed id or by snapping measured components;
 * GetPacked joins them into an id again.
 */
#include "module/marking/color_coder.h"

#include "module/marking/color_ids.h"

namespace vlmx {

CColorCoder& CColorCoder::SetPacked(int32_t id) {
  r = id & 0xFF;
  g = (id >> 8) & 0xFF;
  b = (id >> 16) & 0xFF;
  return *this;
}

int32_t CColorCoder::GetPacked() const { return PackColor(r, g, b); }

void CColorCoder::SnapColorToGrid(double red, double green, double blue) {
  r = SnapChannelToGrid(red);
  g = SnapChannelToGrid(green);
  b = SnapChannelToGrid(blue);
}

}  // namespace vlmx
