// The estimate that refuses a document too large to convert counts what costs memory: paragraphs
// and runs under any prefix, not their properties or end tags.
#include <gtest/gtest.h>

#include "standins/document/read/conversion_budget.h"

namespace standins::document {
namespace {

TEST(ConversionBudget, CountsParagraphAndRunStartTagsUnderAnyPrefix) {
  const BlockCounts counts = CountBlocks(
      "<w:body><w:p><w:pPr><w:rPr/></w:pPr><w:r><w:rPr><w:b/></w:rPr><w:t>a</w:t></w:r><w:r/></w:p>"
      "<w:p/><x:p attr=\"1\"><x:r\n/></x:p><!-- <w:p> --><w:proofErr/><w:rStyle/></w:body>");
  EXPECT_EQ(counts.paragraphs, 3u);
  EXPECT_EQ(counts.runs, 3u);
}

TEST(ConversionBudget, EstimatesFromTheMeasuredCostsAndRefusesBeyondTheBudget) {
  EXPECT_EQ(EstimatedConversionBytes({10, 20}), 10 * kBytesPerParagraph + 20 * kBytesPerRun);
  EXPECT_NO_THROW(RefuseOverBudget("<w:p><w:r/></w:p>"));
}

}  // namespace
}  // namespace standins::document
