// Page geometry of ranges and selections through the Word stand-in's layout.
#include <gtest/gtest.h>

#include <cmath>

#include "module/capture/range_geometry.h"
#include "module/capture/word_information.h"
#include "tests/module/scan/scan_fixture.h"

namespace scan_test {
namespace {

using standins::document::build::PageBreak;
using vlmx::PageLineGeometry;

// Page sizes are in twentieths of a point: 15840 is 792 points and 12240 is 612.
constexpr const char* kLandscapeLetter = "<w:pgSz w:w=\"15840\" w:h=\"12240\" w:orient=\"landscape\"/>";

// A section break takes a paragraph of its own, so paragraph 3 is still portrait on page 2 and
// paragraph 4 is the landscape text. The landscape size is given to the second break because
// section properties stand at the end of their section.
class RangeGeometryTest : public ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    Open(DocxBuilder()
             .Paragraph("first page")
             .Paragraph(PageBreak(), "second page")
             .SectionBreak()
             .Paragraph("landscape page")
             .SectionBreak(kLandscapeLetter)
             .Paragraph("back to portrait"));
  }
  word::Range ParagraphRange(int32_t index) const { return document.Paragraphs().Item(index).Range(); }
  static float VerticalPosition(const word::TextSpan& span) {
    return vlmx::InformationFloat(span, word::WdInformation::VerticalPositionRelativeToPage);
  }
};

// Word measures down from the top of the page, the geometry up from the bottom. A vertical
// position of 100.5 would give 792 - 100.5 = 691.5, cut to 691. The line runs at that height from
// 0 to the page width of 612.
TEST_F(RangeGeometryTest, APortraitLineRunsAcrossThePageAtTheFlippedHeight) {
  const word::Range range = ParagraphRange(3);
  ASSERT_EQ(vlmx::GetRangePageNumber(range), 2);
  EXPECT_FALSE(vlmx::IsRangeLandscape(range));
  EXPECT_EQ(vlmx::GetRangePageHeight(range), 792);
  EXPECT_EQ(vlmx::GetRangePageWidth(range), 612);
  PageLineGeometry geometry;
  vlmx::GetRangeGeometry(geometry, range);
  const float y = std::trunc(792.0f - VerticalPosition(range));
  EXPECT_EQ(geometry, (PageLineGeometry{0.0f, y, 612.0f, y}));
  EXPECT_GT(y, 0.0f);
}

// On a landscape page the position becomes the x value, cut to a whole number but not flipped. The
// line then runs from 792 down to 0 in y.
TEST_F(RangeGeometryTest, ALandscapeLineStandsUpright) {
  const word::Range range = ParagraphRange(4);
  ASSERT_TRUE(vlmx::IsRangeLandscape(range));
  EXPECT_EQ(vlmx::GetRangePageWidth(range), 792);
  PageLineGeometry geometry;
  vlmx::GetRangeGeometry(geometry, range);
  const float p = std::trunc(VerticalPosition(range));
  EXPECT_EQ(geometry, (PageLineGeometry{p, 792.0f, p, 0.0f}));
}

TEST_F(RangeGeometryTest, TheSelectionTwinsMeasureTheSame) {
  // The selection has to be made before it is fetched from the application, or the twins would
  // measure different places.
  ParagraphRange(3).Select();
  const word::Selection selection = application.Selection();
  PageLineGeometry fromSelection, fromRange;
  vlmx::GetSelectionGeometry(fromSelection, selection);
  vlmx::GetRangeGeometry(fromRange, ParagraphRange(3));
  EXPECT_EQ(fromSelection, fromRange);
  EXPECT_EQ(vlmx::GetSelectionPageHeight(selection), 792);
  // The single position is flipped like the line height, but computed from the whole-number
  // reading.
  EXPECT_EQ(vlmx::GetSelectionVerticalPosition(selection),
            792 - vlmx::InformationInt(selection, word::WdInformation::VerticalPositionRelativeToPage));
}

// Covers the padded values and 10, the first one that needs no padding.
TEST(FormatTwoDigitsTest, AlwaysGivesTwoDigits) {
  EXPECT_EQ(vlmx::FormatTwoDigits(7), "07");
  EXPECT_EQ(vlmx::FormatTwoDigits(0), "00");
  EXPECT_EQ(vlmx::FormatTwoDigits(10), "10");
  EXPECT_EQ(vlmx::FormatTwoDigits(59), "59");
}

}  // namespace
}  // namespace scan_test
