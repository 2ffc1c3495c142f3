// List labels as ListFormat shows them, counted again after the edits that change them.
#include <gtest/gtest.h>

#include "../support/word_fixture.h"

namespace word_test {
namespace {

class ListsTest : public WordTest {
 protected:
  void SetUp() override {
    WordTest::SetUp();
    DocxBuilder builder;
    builder.Paragraph("before").ListItem(2, 0, "one").ListItem(2, 0, "two").ListItem(2, 0, "three");
    document = Open(builder);
  }

  /// The labels of the document's paragraphs, "" for one outside lists.
  std::vector<std::u16string> Labels() const {
    std::vector<std::u16string> labels;
    const word::Paragraphs paragraphs = document.Paragraphs();
    for (int32_t i = 1; i <= paragraphs.Count(); ++i)
      labels.push_back(paragraphs.Item(i).Range().ListFormat().ListString());
    return labels;
  }

  word::Document document;
};

TEST_F(ListsTest, LabelsCountInReadingOrder) {
  EXPECT_EQ(Labels(), (std::vector<std::u16string>{u"", u"1.", u"2.", u"3."}));
}

TEST_F(ListsTest, LabelsFollowAnAddedAndARemovedItem) {
  ASSERT_EQ(Labels().size(), 4u);
  document.Paragraphs().Item(2).Range().InsertParagraphAfter();
  EXPECT_EQ(Labels(), (std::vector<std::u16string>{u"", u"1.", u"2.", u"3.", u"4."}));
  document.Paragraphs().Item(2).Range().Delete();
  document.Paragraphs().Item(2).Range().Delete();
  EXPECT_EQ(Labels(), (std::vector<std::u16string>{u"", u"1.", u"2."}));
}

}  // namespace
}  // namespace word_test
