// The small structure operations of the rework: gradient names, identifier markers, moving an
// element under or beside another, and taking an element's marked content off its page.
#include "module/include/hft_table.h"
#include "module/tagging/rework_steps/element_move_under.h"
#include "module/tagging/rework_steps/gradient_style_name.h"
#include "module/tagging/rework_steps/marker_truncation.h"
#include "module/tagging/rework_steps/page_marked_content.h"
#include "platform/pdf/page_edit_read.h"
#include "tests/module/rework_steps/rework_fixture.h"

namespace rework_test {
namespace {

using vlmx::MoveUnderOptions;

// Tries styles on both sides of the named ones: -2 has a name of its own, while -3, -1, 0 and 8
// give an empty string instead of an error.
TEST(GradientStyleName, NamesWordsStylesAndNothingElse) {
  const std::vector<std::pair<int32_t, std::string>> cases = {
      {-3, ""},          {-2, "mixed"},        {-1, ""},           {0, ""},
      {1, "horizontal"}, {4, "diagonal-down"}, {7, "from-center"}, {8, ""}};
  for (const auto& [style, name] : cases) EXPECT_EQ(vlmx::GradientStyleName(style), name) << style;
}

// The cut is at the first occurrence: "a#yb#yc" becomes "a", where a cut at the last marker would
// leave "a#yb". A text without the marker, or an empty one, stays as it is.
TEST(TruncateAtMarker, CutsBeforeTheFirstMarkerOnly) {
  struct Case {
    std::u16string text, marker, expected;
  };
  const std::vector<Case> cases = {{u"Shape3#y120", u"#y", u"Shape3"},
                                   {u"a#yb#yc", u"#y", u"a"},
                                   {u"no marker here", u"#y", u"no marker here"},
                                   {u"Header1inTB4", u"inTB", u"Header1"},
                                   {u"", u"bA", u""}};
  for (const Case& c : cases) {
    // The call edits its argument in place, so it gets a copy and the failure message can still
    // show the input.
    std::u16string text = c.text;
    vlmx::TruncateAtMarker(text, c.marker);
    EXPECT_TRUE(text == c.expected) << std::string(c.text.begin(), c.text.end());
  }
}

class StructureUtilities : public ReworkTest {
 protected:
  void SetUp() override {
    ReworkTest::SetUp();
    Open(DocxBuilder().Paragraph("x"));
    root = Add("Sect");
  }

  // Asks the host anew on each call, so a test can compare the count before and after a removal.
  int32_t PageObjects() const { return vlmx::CallHost(pdf::PageEditRead::ObjectCount, content); }

  pdf::Element root;
};

// The new index is the target's index + 1 + offset: with Table at 1, offset -1 gives 1 (before
// Table), 0 gives 2 (right after it) and 1 gives 3 (after H1).
TEST_F(StructureUtilities, MovesAnElementBesideItsTargetAtTheOffset) {
  for (const int32_t offset : {0, 1, -1}) {
    // A fresh section for each offset keeps earlier moves out of the compared tree. The Figure
    // comes from a Div outside it, so taking it away does not shift the target's index.
    const pdf::Element section = Add("Sect");
    Add("P", section);
    const pdf::Element target = Add("Table", section);
    Add("H1", section);
    const pdf::Element moved = Add("Figure", Add("Div", root));
    MoveUnderOptions options;
    options.asSibling = true;
    options.offset = offset;
    EXPECT_TRUE(vlmx::MoveElementUnder(moved, target, options));
    const std::map<int32_t, std::string> expected = {{-1, "Sect\n  P\n  Figure\n  Table\n  H1\n"},
                                                     {0, "Sect\n  P\n  Table\n  Figure\n  H1\n"},
                                                     {1, "Sect\n  P\n  Table\n  H1\n  Figure\n"}};
    EXPECT_EQ(Tree(section), expected.at(offset)) << offset;
  }
}

TEST_F(StructureUtilities, MovesUnderATargetOnlyWhenTheyOverlapOrWhenForced) {
  const pdf::Element target = Add("TextBox", root);
  Add("P", target);
  const pdf::Element element = Add("Figure", root);
  // A refused move must also leave the tree as it was, which the next check confirms.
  EXPECT_FALSE(vlmx::MoveElementUnder(element, target, {})) << "no boxes, no overlap";
  EXPECT_EQ(Tree(root), "Sect\n  TextBox\n    P\n  Figure\n");
  MoveUnderOptions forced;
  forced.force = true;
  // With force the overlap no longer matters, and the Figure goes in after the P the target
  // already holds.
  EXPECT_TRUE(vlmx::MoveElementUnder(element, target, forced));
  EXPECT_EQ(Tree(root), "Sect\n  TextBox\n    P\n    Figure\n");
}

// Force does not lift these refusals: moving the Div under its own child would make a cycle, and a
// Figure without a parent or an empty element handle is turned down as well.
TEST_F(StructureUtilities, LeavesAnElementThatIsItsTargetsParentOrHasNoParent) {
  const pdf::Element parent = Add("Div", root);
  const pdf::Element target = Add("P", parent);
  MoveUnderOptions forced;
  forced.force = true;
  EXPECT_FALSE(vlmx::MoveElementUnder(parent, target, forced));
  EXPECT_FALSE(vlmx::MoveElementUnder(Add("Figure"), target, forced));
  EXPECT_FALSE(vlmx::MoveElementUnder(pdf::Element(), target, forced));
  EXPECT_EQ(Tree(root), "Sect\n  Div\n    P\n");
}

// Two containers on one element show that the removal goes on after the first: three page objects
// become one, and the survivor's tag proves it is the P's.
TEST_F(StructureUtilities, TakesEachContainerOfTheElementOffItsPage) {
  const pdf::Element kept = Add("P", root);
  AddMarkedContent(kept, "P");
  const pdf::Element textBox = Add("TextBox", root);
  AddMarkedContent(textBox, "TextBox");
  AddMarkedContent(textBox, "TextBox");
  ASSERT_EQ(PageObjects(), 3);
  vlmx::RemoveMarkedContentFromPage(textBox, pdfDocument);
  ASSERT_EQ(PageObjects(), 1);
  EXPECT_EQ(TagOf(vlmx::CallHost(pdf::PageEditRead::ObjectAt, content, 0)), "P");
}

TEST_F(StructureUtilities, AnElementWithoutAPageRemovesNothing) {
  AddMarkedContent(Add("P", root), "P");
  // This TextBox has no marked content and so no page to search; the P's object has to survive the
  // call.
  vlmx::RemoveMarkedContentFromPage(Add("TextBox", root), pdfDocument);
  EXPECT_EQ(PageObjects(), 1);
}

}  // namespace
}  // namespace rework_test
