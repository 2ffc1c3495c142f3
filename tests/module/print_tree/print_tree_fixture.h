// Word with one document made by the test builder, the real PDF library with one new document,
// and a print-route request over both, as the objects tree is built after the first print.
#pragma once

#include <string>

#include "module/tagging/print/page_tag_record.h"
#include "platform/pdf/handles.h"
#include "tests/support/print_route/print_route_fixture.h"

namespace print_tree_test {

using print_route_test::DocxBuilder;

class PrintTreeTest : public print_route_test::PrintRouteTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Opens the document that `builder` makes as the request's document.
  word::Document Open(const DocxBuilder& builder);
  /// The request's PDF document.
  pdf::Document Pdf() const { return request->pdfDocument; }
  /// A new "Sect" element under the tree root, as the objects-tree build inserts sections.
  pdf::Element RootSection();
  /// Adds a page that shows `contentText` (Helvetica as /F1), makes it the page being tagged
  /// and gives its first page object.
  pdf::ContentObject TagPageWithText(const std::string& contentText);

  vlmx::PageTagRecord pageRecord;
};

}  // namespace print_tree_test
