// The paragraphs of outline levels 7 to 9, found with Word's Find before the rework.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "module/tagging/rework_steps/deep_heading_ids.h"
#include "module/tagging/tagging_context.h"
#include "standins/document/builder/fragment.h"
#include "tests/module/rework_links/links_fixture.h"

namespace {

using namespace rework_test;
using standins::document::build::PageBreak;
using ::testing::ElementsAre;

/// A paragraph of an outline level (1-based, as Word counts it).
DocxBuilder& AtLevel(DocxBuilder& builder, int level, const std::string& text) {
  // The file format counts outline levels from 0, so level 7 is written as "6" and level 9 as "8".
  return builder.StyledParagraph("Normal", {text},
                                 "<w:outlineLvl w:val=\"" + std::to_string(level - 1) + "\"/>");
}

class DeepHeadingIds : public LinksTest {
 protected:
  // Opens the document and runs the search in one go, so a test must change the conversion
  // settings before calling it. Tests that need the open document first, for a position or an ID,
  // call the two steps themselves.
  std::vector<std::u16string> Collect(DocxBuilder& builder) {
    Open(builder);
    vlmx::CollectDeepHeadingParagraphIds(*context);
    return context->m_destinationIds;
  }
};

// The result is grouped by level, and within a level it follows the document: the level 7
// paragraphs P2 and P6 come first, then P4 (level 8) and P3 (level 9). P5 is level 2 and stays
// out.
TEST_F(DeepHeadingIds, ListsLevelSevenThenEightThenNine) {
  DocxBuilder builder;
  builder.Paragraph("body");
  AtLevel(builder, 7, "seven");
  AtLevel(builder, 9, "nine");
  AtLevel(builder, 8, "eight");
  AtLevel(builder, 2, "two");
  AtLevel(builder, 7, "seven again");
  EXPECT_THAT(Collect(builder), ElementsAre(u"P2", u"P6", u"P4", u"P3"));
}

// The raw value 7 in the cell is level 8, the same level as "after", so both come in document
// order. The cells are P2 and P3, and Word counts the end-of-row mark as a paragraph too, which
// makes "after" P5. The search must also get past the match in the cell instead of finding it
// again.
TEST_F(DeepHeadingIds, ListsAHeadingInATableCellAndComesToAnEnd) {
  DocxBuilder builder;
  builder.Paragraph("body");
  builder.RawBlock(
      "<w:tbl><w:tblGrid><w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"3000\"/></w:tblGrid><w:tr>"
      "<w:tc><w:p><w:pPr><w:outlineLvl w:val=\"7\"/></w:pPr><w:r><w:t>in a cell</w:t></w:r></w:p></w:tc>"
      "<w:tc><w:p><w:r><w:t>plain</w:t></w:r></w:p></w:tc></w:tr></w:tbl>");
  AtLevel(builder, 8, "after");
  EXPECT_THAT(Collect(builder), ElementsAre(u"P2", u"P5"));
}

TEST_F(DeepHeadingIds, FindsNothingWithoutDeepHeadings) {
  DocxBuilder builder;
  builder.Heading(1, "one").Paragraph("body");
  EXPECT_TRUE(Collect(builder).empty());
}

// The page break has a paragraph of its own, P2, so the heading on page 2 is P3.
TEST_F(DeepHeadingIds, LeavesOutHeadingsOutsideThePageRange) {
  DocxBuilder builder;
  AtLevel(builder, 7, "first page");
  builder.Paragraph(PageBreak());
  AtLevel(builder, 7, "second page");
  conversion.settings.firstPage = 2;
  conversion.settings.lastPage = 2;
  EXPECT_THAT(Collect(builder), ElementsAre(u"P3"));
}

TEST_F(DeepHeadingIds, LeavesOutHeadingsOutsideTheConvertedSelection) {
  DocxBuilder builder;
  AtLevel(builder, 8, "before");
  builder.Paragraph("body");
  AtLevel(builder, 8, "inside");
  Open(builder);
  const int32_t start = document.Paragraphs().Item(3).Range().Start();
  conversion.settings.markingMode = 2;
  conversion.selectionStart = start;
  // Ends after "ins", inside the paragraph: a heading that is only partly selected still counts.
  conversion.selectionEnd = start + 3;
  vlmx::CollectDeepHeadingParagraphIds(*context);
  EXPECT_THAT(context->m_destinationIds, ElementsAre(u"P3"));
}

TEST_F(DeepHeadingIds, LeavesOutAHeadingWithoutId) {
  DocxBuilder builder;
  AtLevel(builder, 9, "no id");
  AtLevel(builder, 9, "with id");
  Open(builder);
  // An emptied ID must not be listed as an empty string; the second heading keeps P2, as IDs are
  // not numbered again.
  document.Paragraphs().Item(1).SetID(u"");
  vlmx::CollectDeepHeadingParagraphIds(*context);
  EXPECT_THAT(context->m_destinationIds, ElementsAre(u"P2"));
}

}  // namespace
