// Paragraph locators of lists and table cells, and the markers of EQ fields.
#include <gtest/gtest.h>

#include "marking_fixture.h"
#include "module/marking/equation_fields.h"
#include "module/marking/paragraph_locators.h"
#include "platform/com/call_hook.h"

namespace marking_test {
namespace {

namespace build = standins::document::build;

TEST_F(MarkingTest, LocatesParagraphsListsAndTableCells) {
  DocxBuilder builder;
  builder.Paragraph("Plain").ListItem(1, 0, "Listed").Table({{"Cell one", "Cell two"}}).Paragraph("After");
  Open(builder);
  EXPECT_EQ(vlmx::NameDocumentElements(*request), com::S_OK);
  const word::Paragraphs paragraphs = document.Paragraphs();
  EXPECT_EQ(paragraphs.Item(1).ID(), u"P1");
  EXPECT_EQ(paragraphs.Item(2).ID(), u"P2L1");
  // Paragraphs inside cells continue the document's count, so the two cells are P3 and P4. The
  // cell number follows, then the table number: the second cell of the first table gives C2T1.
  EXPECT_EQ(paragraphs.Item(3).ID(), u"P3C1T1");
  EXPECT_EQ(paragraphs.Item(4).ID(), u"P4C2T1");
}

TEST(ParagraphLocators, ReplaceAListPartAndAppendOtherwise) {
  // An existing list part is exchanged, so L1 becomes L2 and not L1L2. Without one, the new part
  // goes at the end, even behind the cell and table parts. A negative number keeps its sign.
  EXPECT_EQ(vlmx::WithListPart(u"P3L1", 2), u"P3L2");
  EXPECT_EQ(vlmx::WithListPart(u"P3", 2), u"P3L2");
  EXPECT_EQ(vlmx::WithListPart(u"P3C1T1", 4), u"P3C1T1L4");
  EXPECT_EQ(vlmx::LocatorPart(u'P', -7), u"P-7");
}

TEST_F(MarkingTest, AnEmptyDocumentGetsNoLocatorAndSucceeds) {
  Open(DocxBuilder());
  EXPECT_EQ(vlmx::NameDocumentElements(*request), com::S_OK);
}

// Reads the field's code, not its result, so markers typed inside the code become visible. Fields
// count from 1.
std::u16string CodeShown(const word::Document& document, int32_t field) {
  return ShowMarkers(document.Fields().Item(field).Code());
}

TEST_F(MarkingTest, MarksTheRaisedAndBaseTextOfEquationFields) {
  DocxBuilder builder;
  builder.Paragraph("a ", build::Field(" EQ \\o\\ad(\\s\\up 9(ab),cd) ", "cd"), " b")
      .Paragraph("c ", build::Field(" EQ \\s\\up8(a)\\s\\do8(b) ", "ab"), " d")
      .Paragraph("e ", build::Field(" EQ \\s\\do4(x) ", "x"), " f");
  Open(builder);
  vlmx::MarkEquationFields(Prep(), false);
  // The markers here enclose the base text: one stands before "cd" and one after the closing
  // bracket. In the second field the raised part ends where the lowered part begins, so A and E
  // meet in one run. The third has only lowered text and stays unmarked.
  EXPECT_EQ(CodeShown(document, 1), u" EQ \\o\\ad(\\s\\up 9(ab),[E]cd)[E] ");
  EXPECT_EQ(CodeShown(document, 2), u" EQ \\s\\up8(a)[AE]\\s\\do8(b) ");
  EXPECT_EQ(CodeShown(document, 3), u" EQ \\s\\do4(x) ");
  const std::u16string shown = Shown();
  // The opening A isn't in the code but in the text just before the field, so it is looked for in
  // the document.
  EXPECT_NE(shown.find(u"a [A]"), std::u16string::npos);
  EXPECT_NE(shown.find(u"c [A]"), std::u16string::npos);
  EXPECT_EQ(shown.find(u"e ["), std::u16string::npos);
  for (int32_t i = 1; i <= 3; ++i) EXPECT_FALSE(document.Fields().Item(i).ShowCodes());
}

TEST_F(MarkingTest, HidesTheFieldCodesAgainWhenWordFailsWhileTheyAreShown) {
  DocxBuilder builder;
  builder.Paragraph("a ", build::Field(" EQ \\o\\ad(\\s\\up 9(ab),cd) ", "cd"), " b");
  Open(builder);
  // Fetched before any counter exists, so that calls made while preparing it are neither counted
  // nor failed.
  vlmx::DocPrepContext& prep = Prep();
  // Fail each call of the pass in turn; the codes must be hidden after every one.
  int failures = 0;
  for (int64_t nth = 1; nth <= 60; ++nth) {
    // A new counter in each round starts the count again, so nth refers to the calls of this round
    // alone.
    com::InvokeCounter counter;
    counter.FailCall(nth, com::E_FAIL);
    try {
      vlmx::MarkEquationFields(prep, false);
    } catch (const com::Error&) {
      ++failures;
    }
    EXPECT_FALSE(document.Fields().Item(1).ShowCodes()) << "after failing call " << nth;
  }
  // Guards the test itself: if the injected failures hardly ever reached the caller, the checks in
  // the loop would prove little.
  EXPECT_GT(failures, 10);
}

}  // namespace
}  // namespace marking_test
