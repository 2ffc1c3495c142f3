/*
 * Reads the geometry and fill colour of a text run from the host and converts them to points and a
 * packed colour id; ReadTextRunInfo fills the whole record and takes its colour from RunColourId.
 */
#include "module/tagging/print/text_run_info.h"

#include <cstring>

#include "module/include/hft_table.h"
#include "module/marking/color_coder.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/records.h"

namespace vlmx {

namespace {

bool IsDeviceGray(pdf::Object colourSpace) {
  const char* family = AtomText(CallHost(pdf::PageEditRead::ColorSpaceFamily, colourSpace));
  return family != nullptr && std::strcmp(family, "DeviceGray") == 0;
}

}  // namespace

float FixedToPoints(pdf::Fixed value) {
  // The value 65536 stands for 1.0, so 98304 gives 1.5.
  return static_cast<float>(static_cast<double>(value) * (1.0 / 65536.0));
}

int32_t RunColourId(pdf::ContentObject text, int32_t run) {
  pdf::GraphicsState state;
  CallHost(pdf::PageEditRead::RunGraphicsState, text, pdf::kByRun, run, &state);
  const float c0 = FixedToPoints(state.fillColor[0]);
  float c1 = FixedToPoints(state.fillColor[1]);
  float c2 = FixedToPoints(state.fillColor[2]);
  // DeviceGray has a single component, so it is copied to the other two before the snap; otherwise
  // a grey would be packed with whatever those fields hold.
  if (IsDeviceGray(state.fillColorSpace)) c1 = c2 = c0;
  CColorCoder colour;
  colour.SnapColorToGrid(c0, c1, c2);
  return colour.GetPacked();
}

void ReadTextRunInfo(PageTagRecord&, pdf::ContentObject text, int32_t run, TextRunInfo& out) {
  CallHost(pdf::PageEditRead::RunQuad, text, pdf::kByRun, run, &out.quad);
  out.colourId = RunColourId(text, run);
  // The midpoint of two opposite corners is also the centre of a rotated rectangle.
  out.centreX = (FixedToPoints(out.quad.topLeft.h) + FixedToPoints(out.quad.bottomRight.h)) * 0.5f;
  out.centreY = (FixedToPoints(out.quad.topLeft.v) + FixedToPoints(out.quad.bottomRight.v)) * 0.5f;
}

}  // namespace vlmx
