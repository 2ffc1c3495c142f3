// The marker test of shape placement on real paragraph text, and the locator reader of text boxes.
#include <gtest/gtest.h>

#include "module/capture/shape_placement.h"
#include "module/capture/text_box_checks.h"
#include "tests/module/scan/scan_fixture.h"

namespace scan_test {
namespace {

using standins::document::build::Tab;

// In "a/b/" the slash at position 3 is followed only by the paragraph end and gives 1, while the
// one at position 1 has "b" after it and gives 0. A tab after the marker is allowed; further text,
// as in "/ x", is not.
TEST_F(ScanTest, AMarkerIsLastInItsSegmentWhenOnlyLineEndsAndTabsFollowIt) {
  Open(DocxBuilder().Paragraph("a/b/").Paragraph("/", Tab()).Paragraph("/ x"));
  struct Case {
    int32_t paragraph;
    int32_t position;
    int32_t expected;
  };
  const Case cases[] = {{1, 3, 1}, {1, 1, 0}, {2, 0, 1}, {3, 0, 0}};
  for (const Case& c : cases) {
    // Paragraph 1 and position 3 are traced as 13.
    SCOPED_TRACE(c.paragraph * 10 + c.position);
    int32_t flag = 0;
    vlmx::IsMarkerLastInSegment(document.Paragraphs().Item(c.paragraph).Range(), c.position, flag,
                                vlmx::kShapeMarker);
    EXPECT_EQ(flag, c.expected);
  }
}

// The text has two slashes but the paragraph holds no picture, so slashes cannot be matched to
// objects and the caller's -1 stays.
TEST_F(ScanTest, AMarkerCountThatDoesNotMatchTheObjectsLeavesThePositionAlone) {
  Open(DocxBuilder().Paragraph("a/b/"));
  int32_t position = -1;
  vlmx::FindShapeMarkerPosition(document.Paragraphs().Item(1).Range(), position, 2, vlmx::kShapeMarker);
  EXPECT_EQ(position, -1);
}

// Paragraph and list default to 0, cell and table to -1. "TB" is not read as a table number:
// "P12TB4" keeps the table at -1, while "P5C2T1TB3" takes 1 from T1. An identifier that does not
// begin with P leaves all the defaults.
TEST(LocatorNumbersTest, ReadsAsFarAsTheLocatorFormGoes) {
  struct Case {
    std::u16string identifier;
    vlmx::LocatorNumbers expected;
  };
  const Case cases[] = {
      {u"P12TB4", {12, 0, -1, -1}}, {u"P5C2T1TB3", {5, 0, 2, 1}}, {u"P7L3C2T4TB1bA", {7, 3, 2, 4}},
      {u"P7L3TB1", {7, 3, -1, -1}}, {u"X1", {0, 0, -1, -1}},
  };
  for (const Case& c : cases) {
    const vlmx::LocatorNumbers n = vlmx::ParseLocatorNumbers(c.identifier);
    SCOPED_TRACE(std::string(c.identifier.begin(), c.identifier.end()));
    EXPECT_EQ(n.paragraph, c.expected.paragraph);
    EXPECT_EQ(n.list, c.expected.list);
    EXPECT_EQ(n.cell, c.expected.cell);
    EXPECT_EQ(n.table, c.expected.table);
  }
}

}  // namespace
}  // namespace scan_test
