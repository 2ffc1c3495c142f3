// Saving a paragraph's w14:paraId: it is written back as the file gave it, and a paragraph that the
// editor made carries none.
#include <gtest/gtest.h>

#include <string>

#include "standins/document/edit/editor.h"
#include "standins/document/package/zip_archive.h"
#include "tests/standins/document/test_support.h"

namespace standins::document {
namespace {

using namespace build;
using testing::Open;
using testing::SavedMainPart;

constexpr const char* kParagraphs =
    "<w:p w14:paraId=\"1A2B3C4D\"><w:r><w:t>first half</w:t></w:r></w:p>"
    "<w:p w14:paraId=\"\"><w:r><w:t>empty id</w:t></w:r></w:p>"
    "<w:p><w:r><w:t>no id</w:t></w:r></w:p>";

TEST(ParagraphIdSave, WritesBackOnlyTheIdsTheFileGave) {
  auto document = Open(DocxBuilder().RawBlock(kParagraphs));
  Editor(*document).SplitParagraph(*document->Main().ParagraphAt(0), 6);
  ASSERT_EQ(testing::ParagraphText(*document, 1), "half");

  const std::string xml = SavedMainPart(*document);
  EXPECT_EQ(testing::Occurrences(xml, "w14:paraId="), 1u) << xml;
  EXPECT_NE(xml.find("<w:p w14:paraId=\"1A2B3C4D\">"), std::string::npos) << xml;
  const auto reopened = Document::Open(document->SaveToBytes());
  EXPECT_EQ(testing::ParagraphText(*reopened, 0), "first ");
  EXPECT_EQ(testing::ParagraphText(*reopened, 3), "no id");
}

}  // namespace
}  // namespace standins::document
