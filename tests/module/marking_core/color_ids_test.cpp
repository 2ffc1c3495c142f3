// Colour ids both ways, snapping of measured colours and the print route's table ranges.
#include <gtest/gtest.h>

#include "module/marking/color_coder.h"
#include "module/marking/color_ids.h"
#include "module/marking/element_table.h"

namespace {

using namespace vlmx;

// Each channel has 65 levels, 0 and then 3, 7 up to 255, and a value counts as level (value + 1) /
// 4 rounded down. Red weighs 1, green 65 and blue 4225, so (123, 151, 0) is 31 + 38 * 65 = 2501.
TEST(ColorIds, IndexOfColours) {
  struct Case {
    int32_t r, g, b, index;
  };
  for (const Case& c : {Case{0, 0, 0, 0}, Case{2, 2, 2, 0}, Case{1, 0, 0, 0}, Case{3, 0, 0, 1},
                        Case{6, 0, 0, 1}, Case{255, 0, 0, 64}, Case{0, 3, 0, 65}, Case{0, 0, 3, 4225},
                        Case{123, 151, 0, 2501}, Case{255, 255, 255, kLastColorIndex}}) {
    EXPECT_EQ(IndexFromColor(PackColor(c.r, c.g, c.b)), c.index) << c.r << "," << c.g << "," << c.b;
    // Only a colour on the grid comes back unchanged. Red 6 shares index 1 with red 3, so that
    // case is left out of the way back, as are those with index 0.
    if (c.index > 0 && (c.r % 4 == 3 || c.r == 0)) {
      EXPECT_EQ(ColorFromIndex(c.index), PackColor(c.r, c.g, c.b)) << c.index;
    }
  }
  EXPECT_EQ(ColorFromIndex(0), 0);
  EXPECT_EQ(ColorFromIndex(-5), 0);
}

// Red goes from 0 to 3 and then in steps of 4; past 255 it returns to 0 and green moves up, then
// blue. After white, blue stays at 255 while red and green restart, so the colours that follow
// have been used before.
TEST(ColorIds, NextColourCarriesIntoGreenAndBlueAndRepeatsAfterWhite) {
  struct Case {
    int32_t from, to;
  };
  for (const Case& c :
       {Case{0, PackColor(3, 0, 0)}, Case{PackColor(3, 0, 0), PackColor(7, 0, 0)},
        Case{PackColor(255, 0, 0), PackColor(0, 3, 0)}, Case{PackColor(255, 255, 0), PackColor(0, 0, 3)},
        Case{PackColor(255, 255, 255), PackColor(0, 0, 255)}})
    EXPECT_EQ(NextGridColor(c.from), c.to) << std::hex << c.from;
}

TEST(ColorIds, IndexAndColourAreInverseOverTheWholeGrid) {
  int32_t id = 0;
  // Starting from 0, the first step gives index 1. The assertion ends the walk at the first
  // mismatch instead of reporting one for each later index.
  for (int32_t n = 1; n <= kLastColorIndex; ++n) {
    id = NextGridColor(id);
    ASSERT_EQ(IndexFromColor(id), n);
  }
}

// Snapping differs from the index rule: a measured 1 goes up to 3, while IndexFromColor counts red
// 1 as level 0. Values 1 and 4 both give 3, and 5 gives 7. A component of 0.003 is 0.765 of a
// level and stays 0.
TEST(ColorIds, MeasuredComponentsSnapToTheGrid) {
  struct Case {
    double component;
    int32_t channel;
  };
  for (const Case& c :
       {Case{0.0, 0}, Case{1 / 255.0, 3}, Case{4 / 255.0, 3}, Case{5 / 255.0, 7}, Case{252 / 255.0, 251},
        Case{253 / 255.0, 255}, Case{1.0, 255}, Case{0.999, 255}, Case{0.003, 0}})
    EXPECT_EQ(SnapChannelToGrid(c.component), c.channel) << c.component;

  CColorCoder coder;
  EXPECT_EQ(coder.step, 10);
  coder.SnapColorToGrid(123 / 255.0, 151 / 255.0, 0.0);
  EXPECT_EQ(coder.GetPacked(), ColorFromIndex(2501));
  EXPECT_EQ(CColorCoder().SetPacked(0x00F3D3DF).GetPacked(), 0x00F3D3DF);
  // Red is the lowest byte, green the next and blue the third, so the 0x7F on top must not leak
  // into b.
  EXPECT_EQ(CColorCoder().SetPacked(0x7FF3D3DF).b, 0xF3) << "bits above the blue byte are not a channel";
}

// Each range starts at the grid colour right after the end of the one before it. The first four
// end at indexes 2500, 3000, 3500 and 4000, and the last two hold one colour each, 4001 and 4002.
TEST(ElementTableRanges, PrintRouteTablesCoverTheirBoundaries) {
  const std::vector<ElementTableRange> ranges = ElementTableRanges();
  ASSERT_EQ(ranges.size(), 6u);
  const ElementTableRange expected[] = {
      {PackColor(3, 0, 0), PackColor(119, 151, 0)},     {PackColor(123, 151, 0), PackColor(39, 183, 0)},
      {PackColor(43, 183, 0), PackColor(219, 211, 0)},  {PackColor(223, 211, 0), PackColor(139, 243, 0)},
      {PackColor(143, 243, 0), PackColor(143, 243, 0)}, {PackColor(147, 243, 0), PackColor(147, 243, 0)}};
  for (size_t i = 0; i < ranges.size(); ++i) {
    EXPECT_EQ(ranges[i].firstColor, expected[i].firstColor) << i;
    EXPECT_EQ(ranges[i].lastColor, expected[i].lastColor) << i;
  }
}

}  // namespace
