// A picture's alpha in a file that may hold no soft masks: only an all-or-nothing alpha is cut
// out by a one-bit mask, which hides exactly its transparent pixels.
#include <gtest/gtest.h>

#include <string>

#include "standins/engine/images/hard_mask.h"

namespace standins::engine {
namespace {

/// A grey image of `alpha.size()` pixels in one row, with the given alpha bytes.
PdfImage GreyRow(const std::string& alpha) {
  PdfImage image;
  image.width = static_cast<int32_t>(alpha.size());
  image.height = 1;
  image.components = 1;
  image.data.assign(alpha.size(), '\x40');
  image.alpha = alpha;
  return image;
}

TEST(HardMask, OnlyAnAllOrNothingAlphaIsExact) {
  struct Case {
    std::string alpha;
    bool exact;
  };
  const Case cases[] = {
      {std::string("\x00\xff\xff\x00", 4), true},
      {std::string("\xff\xff", 2), true},
      {std::string("\x00\x80\xff", 3), false},
      {std::string("\xfe", 1), false},
      {std::string("\x01", 1), false},
  };
  for (const Case& c : cases) EXPECT_EQ(HardMaskIsExact(GreyRow(c.alpha)), c.exact) << c.alpha.size();
}

TEST(HardMask, HidesTheTransparentPixelsMostSignificantBitFirstAndKeepsTheOpaqueOnes) {
  // Nine pixels: the row's mask takes two bytes, the second padded.
  const PdfImage image = GreyRow(std::string("\x00\xff\xff\x00\xff\xff\xff\xff\x00", 9));
  const HardMask mask = ToHardMask(image);
  ASSERT_EQ(mask.bits.size(), 2u);
  EXPECT_EQ(static_cast<uint8_t>(mask.bits[0]), 0b10010000);
  EXPECT_EQ(static_cast<uint8_t>(mask.bits[1]), 0b10000000);
  EXPECT_EQ(mask.data, image.data);
}

}  // namespace
}  // namespace standins::engine
