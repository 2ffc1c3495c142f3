// Consecutive paragraphs with the same borders share one box: the top border above the first,
// the bottom border below the last, the between border between them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "standins/document/builder/docx_builder.h"
#include "standins/document/model/document.h"
#include "standins/layout/adapter/layout_binding.h"

namespace {

using namespace standins;
using document::build::DocxBuilder;

// Border widths in w:sz are eighths of a point, so 4 draws a half-point line.
constexpr char kTopAndBottom[] =
    "<w:top w:val=\"single\" w:sz=\"4\" w:space=\"1\" w:color=\"000000\"/>"
    "<w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"1\" w:color=\"000000\"/>";
// The between border differs from the top and bottom in width and colour, and it is kept apart so
// that a test can leave it out.
constexpr char kBetween[] = "<w:between w:val=\"single\" w:sz=\"8\" w:space=\"1\" w:color=\"FF0000\"/>";

std::string BorderedParagraph(const std::string& text, const std::string& borders,
                              const std::string& indent = "") {
  // The indent follows w:pBdr because the schema fixes the order of the children of w:pPr. The
  // text goes in unescaped, so it must hold no XML markup characters.
  return "<w:p><w:pPr><w:pBdr>" + borders + "</w:pBdr>" + indent + "</w:pPr><w:r><w:t>" + text +
         "</w:t></w:r></w:p>";
}

/// How many border lines each paragraph of the first page's body draws, top to bottom.
std::vector<int> BorderCounts(const std::string& docx) {
  auto document = document::Document::Open(docx);
  layout::LayoutBinding binding(*document);
  std::vector<int> counts;
  // Only page one is read, so the test content has to fit there; at(0) throws if the layout has no
  // pages.
  for (const layout::PageItem& item : binding.Layout().Result().pages.at(0).body) {
    const layout::ParagraphFragment* paragraph = item.Paragraph();
    if (paragraph == nullptr) continue;
    int borders = 0;
    for (const layout::Decoration& decoration : paragraph->decorations)
      if (decoration.kind == layout::Decoration::Kind::Border) ++borders;
    counts.push_back(borders);
  }
  return counts;
}

TEST(BorderGroups, ParagraphsWithTheSameBordersShareTheirTopAndBottom) {
  DocxBuilder builder;
  for (const char* text : {"One", "Two", "Three"}) builder.RawBlock(BorderedParagraph(text, kTopAndBottom));
  // The first paragraph draws only the shared top, the middle one nothing, the last only the
  // shared bottom.
  EXPECT_EQ(BorderCounts(builder.Bytes()), (std::vector<int>{1, 0, 1}));
}

TEST(BorderGroups, TheBetweenBorderStandsBetweenTheParagraphsOfAGroup) {
  const std::string borders = std::string(kTopAndBottom) + kBetween;
  DocxBuilder builder;
  for (const char* text : {"One", "Two", "Three"}) builder.RawBlock(BorderedParagraph(text, borders));
  // A between border is drawn by the paragraph above it: top plus between gives 2, the second
  // between gives 1, the closing bottom gives 1.
  EXPECT_EQ(BorderCounts(builder.Bytes()), (std::vector<int>{2, 1, 1}));
}

TEST(BorderGroups, OtherBordersOrIndentsStartANewBox) {
  const std::string other =
      "<w:top w:val=\"double\" w:sz=\"12\" w:space=\"1\" w:color=\"0000FF\"/>"
      "<w:bottom w:val=\"double\" w:sz=\"12\" w:space=\"1\" w:color=\"0000FF\"/>";
  DocxBuilder builder;
  builder.RawBlock(BorderedParagraph("Boxed", kTopAndBottom))
      .RawBlock(BorderedParagraph("Other box", other))
      .RawBlock(BorderedParagraph("Indented", other, "<w:ind w:left=\"720\"/>"))
      .Paragraph("Plain")
      .RawBlock(BorderedParagraph("Boxed again", kTopAndBottom));
  // "Indented" has the same borders as the paragraph above it, yet its left indent gives it a box
  // of its own. "Boxed again" repeats the first paragraph's borders but is not next to it, so it
  // also draws both lines.
  EXPECT_EQ(BorderCounts(builder.Bytes()), (std::vector<int>{2, 2, 2, 0, 2}));
}

}  // namespace
