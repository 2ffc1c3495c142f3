// The log of filled paragraphs: the slots of the element tables that hold what the pages filled,
// in the order of the attach walk, and the list parts among them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "module/marking/doc_prep_context.h"
#include "module/structmodel/paragraph.h"
#include "module/tagging/print/filled_paragraphs.h"
#include "tests/module/print_page/print_page_fixture.h"

namespace print_page_test {
namespace {

class FilledParagraphsTest : public PrintPageTest {
 protected:
  void SetUp() override {
    PrintPageTest::SetUp();
    request->docPrep->CreateElementTables();
  }
  vlmx::CParagraph* InTable(size_t table) {
    auto* paragraph = new vlmx::CParagraph();
    request->docPrep->elementTables[table]->AddElement(0, 0, paragraph);
    return paragraph;
  }
  vlmx::ElementTables& Tables() { return request->docPrep->elementTables; }
};

TEST_F(FilledParagraphsTest, NotedSlotsFollowTheTablesOnceEachAndSkipParagraphsOutsideThem) {
  vlmx::CParagraph* a = InTable(0);
  vlmx::CParagraph* b = InTable(0);
  vlmx::CParagraph* note = InTable(2);
  vlmx::CParagraph outside;
  vlmx::FilledParagraphs log;
  for (vlmx::CParagraph* p : {note, b, &outside, a, b}) log.Note(*p);
  EXPECT_EQ(log.NotedSlots(Tables()), (std::vector<vlmx::ElementSlot>{{0, 0}, {0, 1}, {2, 0}}));

  // A table that grows is indexed anew; an element held in a second slot is met at both.
  Tables()[0]->AddElement(0, 0, a);
  const std::vector<vlmx::ElementSlot> expected{{0, 0}, {0, 1}, {0, 2}, {2, 0}};
  EXPECT_EQ(log.NotedSlots(Tables()), expected);

  log.Clear();
  EXPECT_TRUE(log.NotedSlots(Tables()).empty());
}

TEST_F(FilledParagraphsTest, NotedListPartsComeInTheOrderMade) {
  auto& parts = request->docPrep->listItemParts;
  for (int i = 0; i < 3; ++i) parts.push_back(std::make_unique<vlmx::CParagraph>());
  vlmx::FilledParagraphs log;
  log.Note(*parts[2]);
  log.Note(*InTable(0));
  log.Note(*parts[0]);
  log.Note(*parts[2]);
  EXPECT_EQ(log.NotedAmong(parts), (std::vector<vlmx::CParagraph*>{parts[0].get(), parts[2].get()}));
  parts.push_back(std::make_unique<vlmx::CParagraph>());
  log.Note(*parts[3]);
  EXPECT_EQ(log.NotedAmong(parts).back(), parts[3].get());
}

}  // namespace
}  // namespace print_page_test
