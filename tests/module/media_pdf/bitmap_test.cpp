// Poster bitmaps: files read as hostile input, and their conversion to RGB samples.
#include <gtest/gtest.h>

#include <limits>

#include "module/media/bitmap_file.h"
#include "module/media/rgb_samples.h"

namespace media_test {
namespace {

using vlmx::DibSection;

// Little-endian, as .bmp headers are. The caller has to make sure that four bytes exist at the
// offset.
void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

/// A .bmp file of a size and depth with the given pixel rows (as stored).
std::vector<uint8_t> BmpFile(int32_t width, int32_t height, uint16_t bits, const std::vector<uint8_t>& rows) {
  // The 54 bytes are a 14-byte file header and a 40-byte info header. Fields that are not set
  // below stay zero, which includes the compression field at offset 30.
  std::vector<uint8_t> file(54 + rows.size(), 0);
  file[0] = 'B';
  file[1] = 'M';
  PutU32(file, 2, static_cast<uint32_t>(54 + rows.size()));
  PutU32(file, 10, 54);
  PutU32(file, 14, 40);
  PutU32(file, 18, static_cast<uint32_t>(width));
  PutU32(file, 22, static_cast<uint32_t>(height));
  file[26] = 1;
  file[28] = static_cast<uint8_t>(bits);
  // Rows are copied as they are, so the caller must already have padded them to a multiple of four
  // bytes.
  for (size_t i = 0; i < rows.size(); ++i) file[54 + i] = rows[i];
  return file;
}

// Stored bottom row first: [blue, green] then [red, white], 24 bits, rows padded to 8 bytes.
const std::vector<uint8_t> kTwoByTwo = {0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0};
// The rows change places and each pixel goes from blue-green-red to red-green-blue: red, white,
// then blue, green. The explicit length is needed because the text contains zero bytes.
const std::string kTwoByTwoRgb("\xFF\x00\x00\xFF\xFF\xFF\x00\x00\xFF\x00\xFF\x00", 12);

TEST(BitmapTest, ConvertsABottomUpFileToTopRowFirstRgb) {
  const auto bitmap = vlmx::ReadBitmapFile(BmpFile(2, 2, 24, kTwoByTwo));
  ASSERT_TRUE(bitmap);
  const auto samples = vlmx::BitmapToRgbSamples(bitmap->Section());
  ASSERT_TRUE(samples);
  EXPECT_EQ(samples->width, 2);
  EXPECT_EQ(samples->height, 2);
  EXPECT_EQ(samples->bytes, kTwoByTwoRgb);
}

// With bottomUp false the rows keep their order. The fourth byte of a 32-bit pixel, 9 here, does
// not reach the output.
TEST(BitmapTest, SkipsTheFourthByteAndKeepsTopDownOrder) {
  const std::vector<uint8_t> rows = {1, 2, 3, 9, 4, 5, 6, 9};  // two 32-bit pixels, one row each
  const DibSection topDown{1, 2, 4, 32, false, rows};
  EXPECT_EQ(vlmx::BitmapToRgbSamples(topDown)->bytes, std::string("\3\2\1\6\5\4", 6));
  // Three 24-bit pixels in a 12-byte row: the padding is dropped.
  const std::vector<uint8_t> padded = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0xEE, 0xEE, 0xEE};
  EXPECT_EQ(vlmx::BitmapToRgbSamples({3, 1, 12, 24, true, padded})->bytes,
            std::string("\3\2\1\6\5\4\x9\x8\x7", 9));
}

TEST(BitmapTest, RefusesWhatCannotBeConvertedSafely) {
  const std::vector<uint8_t> bits(64, 0);
  struct Case {
    const char* what;
    DibSection section;
  };
  // The sections share 64 bytes of data. Eight rows of 12 need 96; eight 24-bit pixels need 24
  // bytes but the row has 12; 40000 * 40000 * 3 is 4.8 billion, above the 32-bit maximum of about
  // 4.29 billion.
  const Case cases[] = {
      {"no bits", {2, 2, 8, 24, true, {}}},
      {"a palette bitmap", {2, 2, 4, 8, true, bits}},
      {"rows beyond the bits", {4, 8, 12, 24, true, bits}},
      {"rows shorter than the pixels", {8, 1, 12, 24, true, bits}},
      {"a sample count beyond 32 bits", {40000, 40000, 120000, 24, true, bits}},
  };
  for (const Case& c : cases) EXPECT_FALSE(vlmx::BitmapToRgbSamples(c.section)) << c.what;
  EXPECT_EQ(vlmx::WhitePixel().bytes, "\xFF\xFF\xFF");
}

// Each full-length file starts as a good one with a single field changed. The offset 0xFFFFFFF0
// plus the 16 pixel bytes would wrap to 0 in 32 bits, and the height 0x80000000 is a negative
// number whose positive counterpart does not fit in 32 signed bits. The last file ends right after
// its signature.
TEST(BitmapTest, RefusesHostileFiles) {
  std::vector<uint8_t> huge = BmpFile(2, 2, 24, kTwoByTwo);
  PutU32(huge, 18, 0x7FFFFFFF);
  std::vector<uint8_t> farOffset = BmpFile(2, 2, 24, kTwoByTwo);
  PutU32(farOffset, 10, 0xFFFFFFF0);
  std::vector<uint8_t> minHeight = BmpFile(2, 2, 24, kTwoByTwo);
  PutU32(minHeight, 22, 0x80000000);
  std::vector<uint8_t> compressed = BmpFile(2, 2, 24, kTwoByTwo);
  compressed[30] = 1;
  std::vector<uint8_t> truncated = BmpFile(2, 2, 24, kTwoByTwo);
  truncated.resize(truncated.size() - 1);
  for (const auto& file : {huge, farOffset, minHeight, compressed, truncated, std::vector<uint8_t>{'B', 'M'}})
    EXPECT_FALSE(vlmx::ReadBitmapFile(file));
  // A negative height is a top-down bitmap.
  std::vector<uint8_t> topDown = BmpFile(2, 2, 24, kTwoByTwo);
  // The height -2 still means two rows, so the same 16 pixel bytes suffice.
  PutU32(topDown, 22, static_cast<uint32_t>(-2));
  ASSERT_TRUE(vlmx::ReadBitmapFile(topDown));
  EXPECT_FALSE(vlmx::ReadBitmapFile(topDown)->Section().bottomUp);
}

}  // namespace
}  // namespace media_test
