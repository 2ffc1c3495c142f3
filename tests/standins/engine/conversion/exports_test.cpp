// The exports' contract: arguments checked before any work, and a page range honoured.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/com/safearray.h"
#include "platform/engine/exports.h"
#include "platform/pdf/doc_model.h"
#include "platform/win/module_table.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "standins/engine/host/engine_tables.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

TEST(EngineExports, RefuseAWrongVersionOrShortBlocksWithoutTouchingTheDocument) {
  StartEngine();
  // The function is looked up by module and export name rather than linked directly, so the calls
  // below go through the module table; a failed lookup must end the test before the null pointer
  // is called.
  const auto convert = win::ProcAs<engine::ConvertDocFunction>(
      win::GetProcAddress(win::LoadLibraryW(engine::kEngineModuleName), engine::kConvertDocExport));
  ASSERT_NE(convert, nullptr);
  engine::EngineOptions options = TaggedOptions();
  engine::EngineEnvironment environment;
  engine::EngineResult result;
  pdf::Document document;
  EXPECT_EQ(convert(2, &options, &environment, &document, &result), engine::kConvertBadArguments);
  options.size = 40;
  EXPECT_EQ(convert(1, &options, &environment, &document, &result), engine::kConvertBadArguments);
  // Restoring the full size leaves the null environment, not the short block, as the new fault in
  // the next call.
  options.size = sizeof options;
  EXPECT_EQ(convert(1, &options, nullptr, &document, &result), engine::kConvertBadArguments);
  // A document object that leads to no model is a bad argument too.
  EXPECT_EQ(convert(1, &options, &environment, &document, &result), engine::kConvertBadArguments);
  // Compared with a default-constructed handle after all four refusals, so a write by any of them
  // that stays in place shows here.
  EXPECT_EQ(document, pdf::Document());
}

TEST(EngineExports, APageRangeDrawsOnlyItsPages) {
  const std::string docx = build::DocxBuilder()
                               .Paragraph("one")
                               .Paragraph(build::PageBreak(), "two")
                               .Paragraph(build::PageBreak(), "three")
                               .Bytes();
  engine::EngineOptions options = TaggedOptions();
  options.pageRange.vt = com::VT_ARRAY | com::VT_I4;
  options.pageRange.parray = com::SafeArrayCreateVector(com::VT_I4, 0, 2);
  // Page numbers count from zero: the breaks put "one" on page 0, "two" on page 1 and "three" on
  // page 2, so a range from 1 to 1 keeps just "two". Element 0 holds the first page and element 1
  // the last, both inclusive.
  const int32_t first = 0, last = 1, page = 1;
  com::SafeArrayPutElement(options.pageRange.parray, &first, &page);
  com::SafeArrayPutElement(options.pageRange.parray, &last, &page);
  const Conversion conversion = Convert(docx, options);
  // Frees the array held by the options; it must follow the conversion, which reads the range, and
  // it precedes the assertion so that a failed status does not leak it.
  com::VariantClear(&options.pageRange);
  ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
  EXPECT_EQ(standins::engine::Tables().Call(pdf::DocModel::PageCount, conversion.document), 1);
  // The tree is read into a string while the document is still open, because the next call closes
  // it.
  const std::string tree = TagTree(conversion.document);
  SaveAndClose(conversion.document, "range.pdf");
  EXPECT_NE(tree.find("two"), std::string::npos) << tree;
  EXPECT_EQ(tree.find("one"), std::string::npos) << tree;
  EXPECT_EQ(tree.find("three"), std::string::npos) << tree;
}

}  // namespace
}  // namespace engine_test
