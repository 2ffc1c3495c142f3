// Joining what the engine split at a page break: lists at their level, cells by their first
// paragraph, paragraphs by their marked content, each with the parent tree kept right.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/tagging/rework/continued_element_merge.h"
#include "module/tagging/tagging_context.h"
#include "platform/com/error_observer.h"
#include "platform/pdf/struct_read.h"
#include "standins/document/builder/docx_builder.h"
#include "tests/module/rework/reworked_conversion.h"

namespace {

using standins::document::build::DocxBuilder;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace rework_test;

/// A paragraph long enough to run over most of a page.
std::string LongText(const std::string& word, int words) {
  std::string text;
  for (int i = 0; i < words; ++i) text += word + " ";
  return text;
}

/// A list of `items` numbered items that a page break cuts.
std::string CutList(int items) {
  DocxBuilder builder;
  builder.Paragraph(LongText("filler", 380));
  for (int i = 1; i <= items; ++i) builder.ListItem(2, 0, "item " + std::to_string(i));
  return builder.Bytes();
}

uint8_t Merge(ReworkedConversion& conversion, pdf::Element destination, pdf::Element source,
              com::HRESULT* result = nullptr) {
  uint8_t emptied = 9;
  vlmx::HostFrame frame;
  const com::HRESULT merged =
      vlmx::MergeContinuedElement(conversion.Context(), destination, source, &emptied, false);
  if (result != nullptr) *result = merged;
  return emptied;
}

TEST(ContinuedMerge, AppendsTheItemsOfAListThatStartsWithANewItem) {
  ReworkedConversion conversion;
  ASSERT_TRUE(conversion.Convert(CutList(30)));
  ASSERT_EQ(conversion.Count("L"), 2) << conversion.Tree();
  const int32_t items = conversion.Count("LI");
  com::HRESULT result = com::E_FAIL;
  EXPECT_EQ(Merge(conversion, conversion.Find("L", 0), conversion.Find("L", 1), &result), 1);
  EXPECT_EQ(result, com::S_OK);
  const std::string tree = conversion.Tree();
  EXPECT_EQ(conversion.Count("LI"), items);
  EXPECT_THAT(tree, HasSubstr("  L\n    LI"));
  EXPECT_THAT(tree, HasSubstr("\"item 30\""));
}

TEST(ContinuedMerge, JoinsAContinuedParagraphsContentAndEmptiesIt) {
  ReworkedConversion conversion;
  ASSERT_TRUE(conversion.Convert(DocxBuilder().Paragraph(LongText("alpha", 900)).Bytes()));
  ASSERT_EQ(conversion.Count("P"), 2) << conversion.Tree();
  const com::ErrorRecorder errors;
  com::HRESULT result = com::E_FAIL;
  EXPECT_EQ(Merge(conversion, conversion.Find("P", 0), conversion.Find("P", 1), &result), 1);
  EXPECT_EQ(result, com::S_OK);
  for (const com::ErrorReport& report : errors.Reports())
    ADD_FAILURE() << report.place << ": " << report.message;
  EXPECT_EQ(conversion.Count("P"), 2) << "the caller removes the emptied part";
  vlmx::HostFrame frame;
  EXPECT_EQ(vlmx::CallHost(pdf::StructRead::KidCount, conversion.Find("P", 1)), 0);
}

}  // namespace
