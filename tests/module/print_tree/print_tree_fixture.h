// Word with one document made by the test builder, the real PDF library with one new document,
// and a print-route request over both, as the objects tree is built after the first print.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "module/include/conversion_context.h"
#include "module/tagging/print/page_tag_record.h"
#include "platform/com/error_observer.h"
#include "platform/pdf/handles.h"
#include "platform/word/all.h"
#include "standins/document/builder/docx_builder.h"

namespace print_tree_test {

using standins::document::build::DocxBuilder;

class PrintTreeTest : public ::testing::Test {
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

  com::ErrorRecorder recorder;
  /// Messages of gap reports that a case reaches on purpose (a member Word's stand-in lacks).
  std::vector<std::string> allowedGaps;
  word::Application application;
  word::Document document;
  std::unique_ptr<vlmx::CConversionContext> request;

 private:
  std::string path_;
};

}  // namespace print_tree_test
