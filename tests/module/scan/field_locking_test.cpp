// Field locking after the first print.
#include <gtest/gtest.h>

#include "module/capture/field_locking.h"
#include "tests/module/scan/scan_fixture.h"

namespace scan_test {
namespace {

using standins::document::build::Field;

// The document has body text but no headers or footers, so the walk over the stories must cope
// with absent ones. Fields 1 and 3 become locked, while field 2, the hyperlink, stays open.
TEST_F(ScanTest, LocksEveryFieldButHyperlinksAndSkipsMissingStories) {
  Open(DocxBuilder().Paragraph(Field(" PAGE ", "1"), " ",
                               Field(" HYPERLINK \"https://example.com/\" ", "site"), " ",
                               Field(" DATE ", "today")));
  vlmx::LockDocumentFields(document);
  const word::Fields fields = document.Fields();
  ASSERT_EQ(fields.Count(), 3);
  EXPECT_TRUE(fields.Item(1).Locked());
  EXPECT_FALSE(fields.Item(2).Locked());
  EXPECT_TRUE(fields.Item(3).Locked());
}

}  // namespace
}  // namespace scan_test
