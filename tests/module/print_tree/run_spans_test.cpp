// The run codes of a paragraph's marker runs opening and closing its inline spans.
#include <gtest/gtest.h>

#include <unordered_set>

#include "module/include/hft_table.h"
#include "module/structmodel/hyperlink.h"
#include "module/structmodel/paragraph.h"
#include "module/structmodel/run_spans.h"
#include "module/structmodel/span.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "tests/module/print_tree/print_tree_fixture.h"
#include "tests/module/print_tree/tree_dump.h"

namespace print_tree_test {
namespace {

using vlmx::CallHost;

/// One run of blue text: an underline opened on it takes the colour 0 0 1.
constexpr const char* kBlueRun = "BT /F1 12 Tf 0 0 1 rg 72 700 Td (Hello) Tj ET\n";

// Each test works on one paragraph that already hangs under a section in the tree. Open spans and
// the place in the list of links are kept in the paragraph between calls of Run, so the order of
// the calls is part of each case.
class RunSpansTest : public PrintTreeTest {
 protected:
  void SetUp() override {
    PrintTreeTest::SetUp();
    paragraph = std::make_unique<vlmx::CParagraph>();
    CallHost(pdf::StructWrite::InsertKid, RootSection(), paragraph->m_element, pdf::kInsertLast);
  }
  void TearDown() override {
    // The paragraph was made after the base set-up, so it is destroyed before the base is torn
    // down.
    paragraph.reset();
    PrintTreeTest::TearDown();
  }

  /// Runs the codes; the out element is given back.
  vlmx::CStructElem* Run(std::u16string_view codes, bool expected = true) {
    // Starting from the paragraph lets a test tell a call that left the out element alone (the
    // paragraph) from one that cleared it (null).
    vlmx::CStructElem* out = paragraph.get();
    EXPECT_EQ(vlmx::BuildRunSpans(*paragraph, &out, codes, 0, text, 0), expected) << codes.size();
    return out;
  }
  vlmx::CHyperlink* AddLink(int32_t kind) {
    vlmx::CHyperlink record(false);
    record.m_linkKind = kind;
    vlmx::CHyperlink* link = paragraph->AddHyperlinkCopy(record);
    // Set on the copy as well, so that the link has this kind whatever the copying carries over.
    link->m_linkKind = kind;
    return link;
  }
  /// The paragraph's part of the tree, without the section line.
  std::string Tree() { return DumpElement(paragraph->m_element); }

  std::unique_ptr<vlmx::CParagraph> paragraph;
  // Empty unless a test assigns the result of TagPageWithText; an underline needs it to open.
  pdf::ContentObject text;
};

// The first H opens the first link, the second closes it and gives null, and the third moves on to
// the second link. The third link is not reached, so the tree shows two Link elements for three
// links.
TEST_F(RunSpansTest, LinkCodesOpenCloseAndWalkTheLinks) {
  vlmx::CHyperlink* first = AddLink(vlmx::link_kind::Hyperlink);
  vlmx::CHyperlink* second = AddLink(vlmx::link_kind::Hyperlink);
  AddLink(vlmx::link_kind::Hyperlink);
  EXPECT_EQ(Run(u"H"), first);
  EXPECT_EQ(Run(u"H"), nullptr);
  EXPECT_EQ(Run(u"H"), second);
  EXPECT_EQ(Tree(), "P\n  Link\n  Link\n");
}

TEST_F(RunSpansTest, DecorationsNestAndAreContinuedWhenAnOuterOneCloses) {
  text = TagPageWithText(kBlueRun);
  // A new paragraph starts with its flag at 1; opening spans in it turns the flag to 0.
  EXPECT_EQ(paragraph->m_containerFlag, 1);
  Run(u"UP");
  EXPECT_EQ(paragraph->m_containerFlag, 0);
  vlmx::CStructElem* out = Run(u"U");  // closes the underline; the superscript goes on after it
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->m_parent, paragraph.get());
  EXPECT_EQ(Tree(),
            "P\n"
            "  Underline Layout{TextDecorationType=/Underline TextDecorationColor=[0 0 1]}\n"
            "    Superscript\n"
            "  Superscript\n");
}

// The text object is empty here. P opens a superscript, then U opens no underline and also leaves
// the superscript, so no span is current although the element stays in the tree.
TEST_F(RunSpansTest, UnderlineWithoutATextObjectOnlyLeaves) {
  EXPECT_EQ(Run(u"PU"), nullptr);
  EXPECT_EQ(paragraph->m_currentSpan, nullptr);
  EXPECT_EQ(Tree(), "P\n  Superscript\n");
}

// The four codes open underline, character style, superscript and strikeout, each inside the one
// before. Closing the outermost continues the inner ones, and the new spans must be linked to a
// parent that is not one of their own descendants.
TEST_F(RunSpansTest, ContinuedSpansNeverGoUnderThemselves) {
  text = TagPageWithText(kBlueRun);
  paragraph->AddCharStyle(u"Emphasis");
  Run(u"UTPS");
  Run(u"U");
  std::unordered_set<const vlmx::CStructElem*> seen;
  // Walks up from the current span to the paragraph. With a cycle in the parents the walk would
  // not end, so an element met twice stops the test, as does a chain that runs out before the
  // paragraph.
  for (const vlmx::CStructElem* at = paragraph->m_currentSpan; at != paragraph.get(); at = at->m_parent) {
    ASSERT_NE(at, nullptr);
    ASSERT_TRUE(seen.insert(at).second) << "a span is its own ancestor";
  }
  Run(u"H");  // a chain search over the continued spans ends
  EXPECT_EQ(Tree(),
            "P\n"
            "  Underline Layout{TextDecorationType=/Underline TextDecorationColor=[0 0 1]}\n"
            "    Emphasis\n"
            "      Superscript\n"
            "        Strikeout Layout{TextDecorationType=/LineThrough}\n"
            "      Superscript\n"
            "      Strikeout Layout{TextDecorationType=/LineThrough}\n");
}

// In a TOCI paragraph the codes open nothing. The type is set back to P before the next case, so
// that the result there comes from the code and not from the type.
TEST_F(RunSpansTest, CodesThatEndTheCall) {
  paragraph->SetTypeName(u"TOCI");
  EXPECT_EQ(Run(u"UP"), nullptr);
  EXPECT_EQ(paragraph->m_currentSpan, nullptr);
  paragraph->SetTypeName(u"P");
  // C ends the call with false before P is read, which is why no superscript is current
  // afterwards.
  EXPECT_EQ(Run(u"CP", false), nullptr);
  EXPECT_EQ(paragraph->m_currentSpan, nullptr);
  vlmx::CStructElem* out = paragraph.get();
  // With no codes the call succeeds and the out element keeps the value it came with, whereas the
  // unknown code below clears it.
  EXPECT_TRUE(vlmx::BuildRunSpans(*paragraph, &out, u"", 0, text, 0));
  EXPECT_EQ(out, paragraph.get());
  EXPECT_EQ(Run(u"?"), nullptr);
}

// F, X and D each look for a link of their own kind. When there is none, F and X give null, but D
// falls back to the last link, and a second D closes it again.
TEST_F(RunSpansTest, NoteCodesFindTheirKindOfLink) {
  vlmx::CHyperlink* plain = AddLink(vlmx::link_kind::Hyperlink);
  vlmx::CHyperlink* last = AddLink(vlmx::link_kind::Hyperlink);
  EXPECT_EQ(Run(u"F"), nullptr);  // no footnote link: leaves
  EXPECT_EQ(Run(u"X"), nullptr);  // no cross-reference: leaves
  EXPECT_EQ(Run(u"D"), last);     // no endnote link: the last link
  EXPECT_EQ(Run(u"D"), nullptr);
  // Added only now, because the first F above had to run without a footnote link to find.
  vlmx::CHyperlink* note = AddLink(vlmx::link_kind::FootnoteReference);
  EXPECT_EQ(Run(u"F"), note);
  EXPECT_NE(plain, note);
}

// The first A opens the group and its text together, so the innermost element given back is the
// RT. The second A closes the text, the first E opens the base beside it, and the second E leaves
// nothing open.
TEST_F(RunSpansTest, RubyGroupTextThenBase) {
  vlmx::CStructElem* top = Run(u"A");
  EXPECT_EQ(vlmx::AtomText(CallHost(pdf::StructRead::Type, top->m_element)), std::string("RT"));
  Run(u"A");
  Run(u"E");
  EXPECT_EQ(Run(u"E"), nullptr);
  EXPECT_EQ(Tree(), "P\n  Ruby\n    RT\n    RB\n");
}

TEST_F(RunSpansTest, SuspectContainerOpensOnThePageAndCloses) {
  TagPageWithText(kBlueRun);
  // The new container is expected at the end of the page content, so the old count is also its
  // index.
  const int32_t before = CallHost(pdf::PageEditRead::ObjectCount, pageRecord.m_pageContent);
  Run(u"Z");
  ASSERT_FALSE(paragraph->m_suspectContent.IsNone());
  // The suspect container has a handle of its own; the paragraph's ordinary container must stay
  // untouched.
  EXPECT_TRUE(paragraph->m_container.IsNone());
  ASSERT_EQ(CallHost(pdf::PageEditRead::ObjectCount, pageRecord.m_pageContent), before + 1);
  const pdf::ContentObject container =
      CallHost(pdf::PageEditRead::ObjectAt, pageRecord.m_pageContent, before);
  EXPECT_EQ(vlmx::AtomText(CallHost(pdf::PageEditRead::ContainerTag, container)), std::string("TagSuspect"));
  Run(u"Z");
  EXPECT_TRUE(paragraph->m_suspectContent.IsNone());
}

}  // namespace
}  // namespace print_tree_test
