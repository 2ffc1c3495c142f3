// Saving a table: each cell's properties are written once, however often the document is saved and
// read again.
#include <gtest/gtest.h>

#include <string>

#include "tests/standins/document/test_support.h"

namespace standins::document {
namespace {

using namespace build;
using testing::SavedMainPart;

TEST(TableSave, WritesEachCellsPropertiesOnce) {
  auto document = testing::Open(DocxBuilder().Table({{"a", "b"}, {"c", "d"}}));
  for (int save = 0; save < 2; ++save) {
    const std::string xml = SavedMainPart(*document);
    EXPECT_EQ(testing::Occurrences(xml, "<w:tcPr>"), 4u) << "save " << save << ": " << xml;
    document = Document::Open(document->SaveToBytes());
  }
}

}  // namespace
}  // namespace standins::document
