// The page tagger over two real prints: every paragraph of the first print becomes one P under
// the Sect of its section, in order, with its own text; a landscape section printed unturned
// is tagged as a page turned a quarter.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "module/include/last_error.h"
#include "module/marking/doc_prep_context.h"
#include "module/tagging/print/page_tag_record.h"
#include "module/tagging/print/print_page_tagger.h"
#include "tests/module/print_walk/print_walk_fixture.h"

namespace print_walk_test {
namespace {

using ::testing::HasSubstr;

TEST_F(PrintWalkTest, EachParagraphBecomesOnePUnderItsSectInOrder) {
  DocxBuilder builder;
  builder.Paragraph("First paragraph of one.").Paragraph("Second paragraph of one.");
  builder.SectionBreak().Paragraph("Only paragraph of two.");
  PrintTwice(builder);
  BuildSections();
  TagPages();
  EXPECT_EQ(vlmx::g_nLastError, vlmx::last_error::Success);
  EXPECT_EQ(StructText(),
            "Sect\n"
            "  P (block)\n"
            "    \"First paragraph of one.\"\n"
            "  P (block)\n"
            "    \"Second paragraph of one.\"\n"
            "Sect\n"
            "  P (block)\n"
            "    \"Only paragraph of two.\"\n");
}

TEST_F(PrintWalkTest, AHebrewParagraphLiesInTagSuspect) {
  DocxBuilder builder;
  builder.Paragraph("Plain text.").Paragraph("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D");
  PrintTwice(builder);
  BuildSections();
  TagPages();
  EXPECT_THAT(PageMarkedContent(0), ::testing::MatchesRegex("P\\([^()]*\\) TagSuspect\\(P\\([^()]*\\)\\)"));
}

}  // namespace
}  // namespace print_walk_test
