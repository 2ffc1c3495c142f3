// The Font of a Range: what it reads when the same text is asked for again, before and after an
// edit of its formatting or its text.
#include <gtest/gtest.h>

#include "../support/word_fixture.h"

namespace word_test {
namespace {

class RangeFontTest : public WordTest {
 protected:
  void SetUp() override {
    WordTest::SetUp();
    DocxBuilder builder;
    builder.Paragraph("plain words here");
    document = Open(builder);
  }

  word::Document document;
};

TEST_F(RangeFontTest, ReadsAgainWhatAnEditThroughAnotherRangeChanged) {
  const word::Font first = document.Range(0, 5).Font();
  EXPECT_EQ(first.Bold(), 0);
  EXPECT_EQ(document.Range(0, 5).Font().Bold(), 0) << "a second range over the same text reads alike";

  document.Range(0, 5).Font().SetBold(1);
  EXPECT_NE(document.Range(0, 5).Font().Bold(), 0) << "a new Font over the edited text";
  EXPECT_NE(first.Bold(), 0) << "the Font read before the edit";
  EXPECT_EQ(document.Range(0, 8).Font().Bold(), word::kUndefined) << "bold and plain text mixed";
}

TEST_F(RangeFontTest, ReadsTheTextThatMovedIntoTheSameSpan) {
  document.Range(0, 5).Font().SetBold(1);
  EXPECT_NE(document.Range(0, 5).Font().Bold(), 0);
  document.Range(0, 5).Delete();
  EXPECT_EQ(document.Range(0, 5).Text(), u" word");
  EXPECT_EQ(document.Range(0, 5).Font().Bold(), 0) << "the plain text now at the same positions";
}

}  // namespace
}  // namespace word_test
