// The styler's open list block and the page's line records, closed by the rework.
#include "module/tagging/rework_steps/styler_records.h"
#include "module/detectors/tab_space_table_handler.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/styling/list_indent_state.h"
#include "tests/module/rework_steps/rework_fixture.h"

namespace rework_test {
namespace {

class StylerRecords : public ReworkTest {
 protected:
  void SetUp() override {
    ReworkTest::SetUp();
    // Open has to come before the bindings, because the Word document and its tables are taken
    // from the tagging context it returns.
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
  // The field is a plain pointer and the test keeps no other copy, so the block is the discard's
  // to deal with; afterwards the field must be null, or the next list would go on with the old
  // state.
  styler->listIndentState = new vlmx::ListIndentState();
  vlmx::DiscardPendingListRecord(*styler);
  EXPECT_EQ(styler->listIndentState, nullptr);
  vlmx::DiscardPendingListRecord(*styler);
  EXPECT_EQ(styler->listIndentState, nullptr) << "no block is no error";
}

// Emptying must go through something like vector::clear, which leaves the capacity alone;
// assigning a new vector would lose the room and fail the last check.
TEST_F(StylerRecords, ClearingTheLineRecordsKeepsTheirRoom) {
  styler->pageElementRecords.resize(3);
  const size_t room = styler->pageElementRecords.capacity();
  vlmx::ClearLineRecords(*styler);
  EXPECT_TRUE(styler->pageElementRecords.empty());
  EXPECT_EQ(styler->pageElementRecords.capacity(), room);
}

/// Four one-line paragraphs of three tab-aligned columns, numbered from 1.
std::vector<vlmx::ElementRecord> TabAlignedLines() {
  std::vector<vlmx::ElementRecord> lines;
  for (const char16_t* text : {u"Name\tAge\tCity", u"Ann\t31\tOslo", u"Bob\t42\tRome", u"Cid\t27\tLima"}) {
    vlmx::ElementRecord record;
    record.textElement = true;
    record.lineCount = 1;
    record.singleLine = true;
    record.lineText = text;
    // Taken before the push, so the first line gets 0 + 1 = 1 and the last 3 + 1 = 4, the block
    // limits the detection test expects.
    record.elementNumber = static_cast<int32_t>(lines.size()) + 1;
    lines.push_back(record);
  }
  return lines;
}

TEST_F(StylerRecords, TabSpaceDetectionReadsTheLinesAsThoseOfThePageTheModeNames) {
  styler->pageElementRecords = TabAlignedLines();
  styler->previousPageNumber = 4;
  struct Case {
    int32_t mode;
    int32_t expectedPage;
  };
  // The same lines are read twice: the first mode must take page 4 from the styler's
  // previousPageNumber, the second page 7 from the last argument. Each round has its own handler,
  // so a block of the first cannot be counted in the second.
  for (const Case c : {Case{vlmx::kTabSpacePreviousPage, 4}, Case{vlmx::kTabSpaceGivenPage, 7}}) {
    vlmx::CTabSpaceTableHandler handler(nullptr, true);
    vlmx::RunTabSpaceTableDetection(handler, c.mode, *styler, 7);
    // Has to be fatal, since the next lines index blocks[0].
    ASSERT_EQ(handler.blocks.size(), 1u) << "mode " << c.mode;
    EXPECT_EQ(handler.blocks[0].page, c.expectedPage) << "mode " << c.mode;
    EXPECT_EQ(handler.blocks[0].firstNumber, 1);
    EXPECT_EQ(handler.blocks[0].lastNumber, 4);
  }
  EXPECT_EQ(styler->pageElementRecords.size(), 4u) << "the detector works on a copy";
}

}  // namespace
}  // namespace rework_test
