// Saving a table: each cell's properties are written once, however often the document is saved and
// read again.
#include <gtest/gtest.h>

#include <string>

#include "tests/standins/document/test_support.h"

namespace standins::document {
namespace {

using namespace build;
using testing::SavedMainPart;

size_t Count(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

TEST(TableSave, WritesEachCellsPropertiesOnce) {
  auto document = testing::Open(DocxBuilder().Table({{"a", "b"}, {"c", "d"}}));
  for (int save = 0; save < 2; ++save) {
    const std::string xml = SavedMainPart(*document);
    EXPECT_EQ(Count(xml, "<w:tcPr>"), 4u) << "save " << save << ": " << xml;
    document = Document::Open(document->SaveToBytes());
  }
}

}  // namespace
}  // namespace standins::document
