// Paragraph flags: the run of "s" characters in a paragraph's ID and how a flag joins it.
#include "module/capture/paragraph_flags.h"

#include "tests/module/print_colour/print_colour_fixture.h"

namespace print_colour_test {
namespace {

// These tests cover flags kept in a paragraph's ID as a run of "s" characters whose length is the
// sum of the flags. MarkParagraphId adds one flag to that length, HasParagraphFlag tests for one,
// and MarkOutlineTextParagraphs sets them over a whole document. Because the length works as a bit
// mask, a flag may be added only once.
std::u16string Flags(size_t length) { return std::u16string(length, u's'); }

struct FlagCase {
  std::u16string before;
  size_t flag;
  bool changed;
  std::u16string after;
};

class ParagraphFlagsTest : public PrintColourTest {};

TEST_F(ParagraphFlagsTest, AFlagJoinsARunOfFlagsAndReplacesAnyOtherId) {
  // A run of 64 joined by flag 256 becomes 320. Adding 256 again changes nothing and returns
  // false. An ID that is not a run of flags, such as "abc", is lost: the new run replaces it and
  // its length is not counted.
  const FlagCase cases[] = {
      {u"", 64, true, Flags(64)},        {Flags(64), 256, true, Flags(320)},
      {Flags(64), 64, false, Flags(64)}, {Flags(320), 256, false, Flags(320)},
      {u"abc", 128, true, Flags(128)},   {u"abcd", 64, true, Flags(64)},
      {u"P12", 256, true, Flags(256)},
  };
  vlmx::DocPrepContext& prep = Open(DocxBuilder().Paragraph("Text"));
  const word::Paragraph paragraph = document.Paragraphs().Item(1);
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(std::string(c.before.begin(), c.before.end()) + " + " + std::to_string(c.flag));
    // The cases share one paragraph, so each must set its starting ID first or it would build on
    // the result of the case before.
    paragraph.SetID(c.before);
    EXPECT_EQ(vlmx::MarkParagraphId(prep, paragraph, c.flag), c.changed);
    EXPECT_EQ(paragraph.ID(), c.after);
  }
}

TEST_F(ParagraphFlagsTest, TheFlagTestLooksAtTheLengthOnly) {
  // 320 is 256 + 64, so the outline and comment flags are both found in it.
  EXPECT_TRUE(vlmx::HasParagraphFlag(Flags(320), vlmx::paragraph_flag::OutlineText));
  EXPECT_TRUE(vlmx::HasParagraphFlag(Flags(320), vlmx::paragraph_flag::CommentScope));
  EXPECT_FALSE(vlmx::HasParagraphFlag(Flags(320), vlmx::paragraph_flag::CharStyle));
  EXPECT_FALSE(vlmx::HasParagraphFlag(u"", vlmx::paragraph_flag::CharStyle));
}

TEST_F(ParagraphFlagsTest, OutlineTextAndCommentScopesFlagTheirParagraphs) {
  using standins::document::build::Commented;
  vlmx::DocPrepContext& prep =
      Open(DocxBuilder()
               .Paragraph("Plain")
               .Paragraph(standins::document::build::Run("hollow", "<w:outline/>"), " and ",
                          standins::document::build::Run("more", "<w:outline/>"))
               .Paragraph("See ", Commented("Why?", "this")));
  vlmx::MarkOutlineTextParagraphs(prep);
  EXPECT_EQ(document.Paragraphs().Item(1).ID(), u"");
  // Two outlined runs in one paragraph still give 256 and not 512, because a flag already present
  // is not added again.
  EXPECT_EQ(document.Paragraphs().Item(2).ID(), Flags(256));
  EXPECT_EQ(document.Paragraphs().Item(3).ID(), Flags(64));
}

}  // namespace
}  // namespace print_colour_test
