// The styler's open list block and the page's line records, closed by the rework.
#include "module/tagging/rework_steps/styler_records.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/styling/list_indent_state.h"
#include "tests/module/rework_steps/rework_fixture.h"

namespace rework_test {
namespace {

class StylerRecords : public ReworkTest {
 protected:
  void SetUp() override {
    ReworkTest::SetUp();
    vlmx::TaggingContext& tagging = Open(DocxBuilder().Paragraph("x"));
    vlmx::StylerBindings bindings;
    bindings.pdfDocument = pdfDocument;
    bindings.wordDocument = tagging.m_document;
    bindings.wordTables = tagging.m_tables;
    styler = std::make_unique<vlmx::CDynamicViewStyler>(bindings);
  }

  std::unique_ptr<vlmx::CDynamicViewStyler> styler;
};

TEST_F(StylerRecords, DiscardingTheListBlockLetsTheNextListStartItsOwn) {
  styler->listIndentState = new vlmx::ListIndentState();
  vlmx::DiscardPendingListRecord(*styler);
  EXPECT_EQ(styler->listIndentState, nullptr);
  vlmx::DiscardPendingListRecord(*styler);
  EXPECT_EQ(styler->listIndentState, nullptr) << "no block is no error";
}

TEST_F(StylerRecords, ClearingTheLineRecordsKeepsTheirRoom) {
  styler->pageElementRecords.resize(3);
  const size_t room = styler->pageElementRecords.capacity();
  vlmx::ClearLineRecords(*styler);
  EXPECT_TRUE(styler->pageElementRecords.empty());
  EXPECT_EQ(styler->pageElementRecords.capacity(), room);
}

}  // namespace
}  // namespace rework_test
