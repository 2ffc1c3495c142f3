// The small operations on existing structure elements that the rework, the detectors and the
// styling share: text, lines, levels, overlaps and moves.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/element_bbox.h"
#include "module/structmodel/element_moves.h"
#include "module/structmodel/element_overlap.h"
#include "module/structmodel/element_text.h"
#include "module/structmodel/heading_level.h"
#include "module/structmodel/page_content_memo.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/text_lines.h"
#include "module/structmodel/whitespace_queries.h"
#include "platform/pdf/call_hook.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "standins/document/builder/docx_builder.h"
#include "tests/module/rework/reworked_conversion.h"

namespace {

using standins::document::build::DocxBuilder;
using namespace rework_test;
using vlmx::CallHost;

// Puts a space between the words but none at the end, so Words("a", 3) gives "a a a" and a count
// of 0 gives an empty string.
std::string Words(const std::string& word, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i == 0 ? "" : " ") + word;
  return text;
}

class ElementUtilities : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests find paragraphs by their index in this document: P 0 is "hello world", P 1 the
    // forty short words, P 2 and P 3 the two halves of the filler, and P 4 "last". A change to the
    // text here can shift all of these.
    ASSERT_TRUE(conversion_.Convert(DocxBuilder()
                                        .Paragraph("hello world")
                                        .Paragraph(Words("three", 40))
                                        .Paragraph(Words("filler", 900))
                                        .Paragraph("last")
                                        .Bytes()));
    ASSERT_EQ(conversion_.Count("P"), 5) << "the long paragraph is cut by the page break";
  }
  // The element is created but not put into the tree. It therefore has no parent and no content,
  // and neither Find nor Count on the fixture sees it.
  pdf::Element NewElement(const char* type) {
    pdf::Element element;
    CallHost(pdf::StructWrite::CreateElement, conversion_.Pdf(), &element, vlmx::MakeAtom(type), 0);
    return element;
  }
  std::string TextOf(pdf::Element element) {
    std::u16string text;
    vlmx::GetStructElemText(element, &text);
    // Each UTF-16 unit is narrowed to one char, which keeps the text right for ASCII only, as all
    // the test words are.
    return std::string(text.begin(), text.end());
  }

  // The conversion comes before the frame because members are built in this order and destroyed in
  // reverse: the tables are installed before the frame opens, and the frame ends before the
  // document is closed.
  ReworkedConversion conversion_;
  vlmx::HostFrame frame_;
};

TEST_F(ElementUtilities, ReadsTheTextOfAnElementsMarkedContent) {
  EXPECT_EQ(TextOf(conversion_.Find("P", 0)), "hello world");
  std::vector<pdf::ContentObject> containers;
  vlmx::CollectMarkedContent(conversion_.Find("Sect"), &containers);
  EXPECT_GE(containers.size(), 5u) << "every paragraph, both halves of the cut one";
  EXPECT_EQ(TextOf(NewElement("P")), "") << "an element without content has no text";
}

TEST_F(ElementUtilities, CountsTheLinesOfAParagraph) {
  EXPECT_EQ(vlmx::CountTextLines(conversion_.Find("P", 0), false), 1);
  EXPECT_TRUE(vlmx::HasOneOrTwoLines(conversion_.Find("P", 0)));
  const int lines = vlmx::CountTextLines(conversion_.Find("P", 1), false);
  EXPECT_GE(lines, 2);
  EXPECT_EQ(vlmx::CountTextLines(NewElement("P"), false), 0) << "no text runs, no line height";
  EXPECT_GT(vlmx::GetElementLineHeight(conversion_.Find("P", 0), false), 0.0);
}

TEST_F(ElementUtilities, ReadsHeadingLevelsOnlyFromH1ToH9) {
  // The rejected names try the edges of the pattern: a missing digit, two digits, a prefix, and a
  // letter before or after the digit's place. For those the level must also stay at the -1 it
  // started with.
  const std::vector<std::pair<const char*, int>> cases = {{"H1", 1},   {"H9", 9},     {"H", -1},
                                                          {"H10", -1}, {"TOCH1", -1}, {"HH1", -1},
                                                          {"P", -1},   {"Hx", -1},    {"H1x", -1}};
  for (const auto& [type, expected] : cases) {
    int level = -1;
    const bool found = vlmx::HeadingLevelFromTag(NewElement(type), &level);
    EXPECT_EQ(found, expected != -1) << type;
    EXPECT_EQ(level, expected) << type;
  }
  EXPECT_TRUE(vlmx::IsArtifactOrPaginationElem(NewElement("Watermark")));
  EXPECT_FALSE(vlmx::IsArtifactOrPaginationElem(NewElement("P")));
}

bool SameRect(const pdf::FixedRect& a, const pdf::FixedRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(ElementUtilities, KeepsContainerBoxesOnlyUntilTheContentsChange) {
  const pdf::Element element = conversion_.Find("P", 1);
  std::vector<pdf::ContentObject> containers;
  vlmx::CollectMarkedContent(element, &containers);
  ASSERT_FALSE(containers.empty());
  const pdf::ContentObject container = containers.front();
  // This box is measured before the memo and the counter exist, so the call is not counted below
  // and the value is a reference for the kept one.
  const pdf::FixedRect measured = vlmx::ContainerBox(container);

  const vlmx::PageContentMemo memo;
  pdf::CallCounter counter;
  const pdf::ScopedCallHook hook(counter);
  pdf::FixedRect box{};
  vlmx::GetStructElemBBox(element, &box, {}, false);
  vlmx::GetStructElemBBox(element, &box, {}, false);
  // Two box requests on the same element would measure each container twice without the memo; with
  // it, the count equals the number of containers.
  EXPECT_EQ(counter.Count(pdf::PageEditRead::BoundingBox), static_cast<int64_t>(containers.size()))
      << "each container is measured once while the contents stay";
  EXPECT_TRUE(SameRect(vlmx::ContainerBox(container), measured));

  const pdf::Content inner = CallHost(pdf::PageEditRead::ContainerContent, container);
  ASSERT_GT(CallHost(pdf::PageEditRead::ObjectCount, inner), 0);
  // Removing index 0 moves the remaining objects down, so the loop asks for the count again until
  // it is 0.
  while (CallHost(pdf::PageEditRead::ObjectCount, inner) > 0)
    CallHost(pdf::PageEditWrite::RemoveObject, inner, 0);
  pdf::FixedRect fresh{};
  // This asks the host directly and so goes round the kept boxes; it gives the true box after the
  // edit.
  CallHost(pdf::PageEditRead::BoundingBox, container, &fresh);
  // If both boxes were equal, a stale kept box would pass the last check unnoticed.
  ASSERT_FALSE(SameRect(fresh, measured)) << "an emptied container has another box";
  EXPECT_TRUE(SameRect(vlmx::ContainerBox(container), fresh)) << "an edit forgets the kept boxes";
}

TEST_F(ElementUtilities, KeepsWhitespaceAnswersOnlyUntilTheContentsChange) {
  const pdf::Element element = conversion_.Find("P", 0);
  std::vector<pdf::ContentObject> containers;
  vlmx::CollectMarkedContent(element, &containers);
  ASSERT_FALSE(containers.empty());

  const vlmx::PageContentMemo memo;
  pdf::CallCounter counter;
  const pdf::ScopedCallHook hook(counter);
  EXPECT_FALSE(vlmx::IsWhitespaceOnlyParagraph(element, false, false));
  // The number of reads after the first question is the baseline. The same question again, and one
  // about a single container of that paragraph, must add nothing to it.
  const int64_t asked = counter.Count(pdf::PageEditRead::RunCount);
  ASSERT_GT(asked, 0);
  EXPECT_FALSE(vlmx::IsWhitespaceOnlyParagraph(element, false, false));
  EXPECT_FALSE(vlmx::IsWhitespaceOnlyContainer(containers.front(), false));
  EXPECT_EQ(counter.Count(pdf::PageEditRead::RunCount), asked) << "each text object is read once";

  // A paragraph can have several containers, so all of them are emptied. The answer then has to
  // turn from false to true, which an answer kept from before the edit could not do.
  for (const pdf::ContentObject container : containers) {
    const pdf::Content inner = CallHost(pdf::PageEditRead::ContainerContent, container);
    while (CallHost(pdf::PageEditRead::ObjectCount, inner) > 0)
      CallHost(pdf::PageEditWrite::RemoveObject, inner, 0);
  }
  EXPECT_TRUE(vlmx::IsWhitespaceOnlyParagraph(element, false, false)) << "an edit forgets the answers";
}

TEST_F(ElementUtilities, TellsOverlapsOfElementsAndRectangles) {
  bool above = true;
  EXPECT_TRUE(vlmx::ElementsOverlapVertically(conversion_.Find("P", 0), conversion_.Find("P", 1), &above))
      << "neighbours on one page lie within the tolerance";
  EXPECT_FALSE(above) << "A's top lies above B's";
  // The flag is set again because the call above cleared it. With the elements swapped the
  // function must leave it alone, so only a starting value of true can show that.
  above = true;
  EXPECT_TRUE(vlmx::ElementsOverlapVertically(conversion_.Find("P", 1), conversion_.Find("P", 0), &above));
  EXPECT_TRUE(above) << "the flag is never set to true, only left";
  EXPECT_FALSE(vlmx::ElementsOverlapVertically(conversion_.Find("P", 0), conversion_.Find("P", 4), &above))
      << "elements on different pages never overlap";

  // The second rectangle starts at x = 100, just where this one ends, so the shared area is 0 and
  // does not exceed even a limit of 0.
  const pdf::FixedRect a{0, 100, 100, 0};
  EXPECT_TRUE(vlmx::RectOverlapRatioExceeds(a, a, 0.99f));
  EXPECT_FALSE(vlmx::RectOverlapRatioExceeds(a, {100, 100, 200, 0}, 0.0f)) << "touching is no overlap";
  // The shared part is 50 wide and 100 high, 5000 of the 10000 in either rectangle, so the ratio
  // is 0.5: above 0.4 and below 0.6. Measured against the joint area of 15000 it would be a third
  // and fail here.
  EXPECT_TRUE(vlmx::RectOverlapRatioExceeds(a, {50, 100, 150, 0}, 0.4f));
  EXPECT_FALSE(vlmx::RectOverlapRatioExceeds(a, {50, 100, 150, 0}, 0.6f));
}

TEST_F(ElementUtilities, MovesAndRemovesElementsThatHaveAParent) {
  const pdf::Element first = conversion_.Find("P", 0);
  const pdf::Element second = conversion_.Find("P", 1);
  vlmx::MoveElementToParent(second, first, 0x7FFFFFFE);
  pdf::Element parent;
  int32_t index = 0;
  // The call must succeed before its parent is compared, since the result is only filled in by it.
  ASSERT_TRUE(CallHost(pdf::StructRead::Parent, second, &parent, &index));
  EXPECT_EQ(parent, first);
  vlmx::RemoveElementFromParent(second);
  // Two answers count as having no parent: the call returns false, or it succeeds but hands back
  // no element.
  EXPECT_FALSE(CallHost(pdf::StructRead::Parent, second, &parent, &index) && !parent.IsNone());
  const pdf::Element loose = NewElement("P");
  vlmx::MoveElementToParent(loose, first, 0x7FFFFFFE);
  EXPECT_FALSE(CallHost(pdf::StructRead::Parent, loose, &parent, &index) && !parent.IsNone())
      << "an element without a parent is not moved";
}

}  // namespace
