// A continued body fused with its item's label.
#include "module/tagging/rework_steps/list_label_merge.h"

#include "tests/module/rework_steps/rework_fixture.h"

namespace rework_test {
namespace {

using vlmx::ConvertLabelToListBody;

// Each test starts from a list holding one empty item, so it only has to fill in the item's kids.
class ListLabelMergeTest : public ReworkTest {
 protected:
  void SetUp() override {
    ReworkTest::SetUp();
    // The base SetUp must run first, because Open hands the PDF document made there to the
    // context. The pointer refers to the context the fixture owns, which TearDown destroys.
    tagging = &Open(DocxBuilder().Paragraph("x"));
    list = Add("L");
    item = Add("LI", list);
  }

  vlmx::TaggingContext* tagging = nullptr;
  pdf::Element list;
  pdf::Element item;
};

TEST_F(ListLabelMergeTest, ALabelWithMarkedContentTakesTheBodyAndBecomesIt) {
  const pdf::Element label = Add("Lbl", item);
  const pdf::ContentObject labelContent = AddMarkedContent(label, "Lbl");
  const pdf::Element body = Add("LBody", item);
  Add("P", body);
  Add("P", body);

  // The result is the element that survives. The label is kept and becomes the body, while the old
  // body element leaves the item.
  const pdf::Element fused = ConvertLabelToListBody(*tagging, body, MoveAllKids());

  EXPECT_EQ(fused, label);
  // The container on the page must change its tag along with the element type; AddMarkedContent
  // created it as "Lbl".
  EXPECT_EQ(TagOf(labelContent), "LBody");
  // The label's own content stays in front because MoveAllKids inserts each moved kid last.
  EXPECT_EQ(Tree(list), "L\n  LI\n    LBody\n      MC\n      P\n      P\n");
}

TEST_F(ListLabelMergeTest, ItemsThatDoNotStartWithAMarkedLabelStayAsTheyAre) {
  struct Shape {
    const char* name;
    std::function<pdf::Element()> build;
  };
  // The builders capture the fixture by reference, so each one adds to whatever `item` is when it
  // is called, not when the table is made.
  const std::vector<Shape> shapes = {
      {"body alone", [&] { return Add("LBody", item); }},
      {"label without content",
       [&] {
         Add("Lbl", item);
         return Add("LBody", item);
       }},
      {"label holding an element",
       [&] {
         Add("Span", Add("Lbl", item));
         return Add("LBody", item);
       }},
      {"body first",
       [&] {
         const pdf::Element body = Add("LBody", item);
         AddMarkedContent(Add("Lbl", item), "Lbl");
         return body;
       }},
      {"not a body",
       [&] {
         AddMarkedContent(Add("Lbl", item), "Lbl");
         return Add("P", item);
       }},
  };
  for (const Shape& shape : shapes) {
    // A new list for each shape keeps the kids of the previous shape out of the comparison.
    item = Add("LI", Add("L"));
    const pdf::Element body = shape.build();
    Add("P", body);
    const std::string before = Tree(item);
    EXPECT_TRUE(ConvertLabelToListBody(*tagging, body, MoveAllKids()).IsNone()) << shape.name;
    EXPECT_EQ(Tree(item), before) << shape.name;
  }
}

TEST_F(ListLabelMergeTest, AFailedMergeLeavesTheLabelAndBodyInPlace) {
  const pdf::Element label = Add("Lbl", item);
  AddMarkedContent(label, "Lbl");
  const pdf::Element body = Add("LBody", item);
  Add("P", body);
  // This merge fails without moving anything, so a label that had been renamed before the merge
  // and not put back would show in the tree below.
  const vlmx::ElementMerge failing = [](vlmx::TaggingContext&, pdf::Element, pdf::Element, bool*, bool) {
    return com::E_FAIL;
  };
  EXPECT_TRUE(ConvertLabelToListBody(*tagging, body, failing).IsNone());
  EXPECT_EQ(Tree(list), "L\n  LI\n    Lbl\n      MC\n    LBody\n      P\n");
}

}  // namespace
}  // namespace rework_test
