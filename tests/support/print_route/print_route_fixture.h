// Word with a document made by the test builder, the real PDF library, and a print-route request
// over both, set up before each test and put back after it; and the pages that the print route's
// tests draw from content-stream text.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "module/include/conversion_context.h"
#include "platform/com/error_observer.h"
#include "platform/com/ptr.h"
#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"
#include "platform/word/all.h"
#include "standins/addin/status_dialog.h"
#include "standins/document/builder/docx_builder.h"

namespace print_route_test {

using standins::document::build::DocxBuilder;

/// A Letter page, as the printer stand-in prints it.
inline constexpr pdf::FixedRect kLetter{0, 792 * pdf::kFixedOne, 612 * pdf::kFixedOne, 0};

class PrintRouteTest : public ::testing::Test {
 protected:
  /// Word, the library's tables and a request for Word 16; no PDF yet.
  void SetUp() override;
  /// Ends the request and the library's documents, removes the document's file, and fails on
  /// each gap report whose message is not in `allowedGaps`.
  void TearDown() override;

  /// Gives the request the add-in's progress window and texts, for steps that report progress.
  void UseAddin();
  /// Gives the request a new PDF document with its object document.
  void CreatePdf();
  /// Writes the document that `builder` makes to a temporary file and opens it in Word as the
  /// request's document.
  word::Document OpenDocument(const DocxBuilder& builder);

  com::ErrorRecorder recorder;
  /// Messages of gap reports that a case reaches on purpose (a member Word's stand-in lacks).
  std::vector<std::string> allowedGaps;
  word::Application application;
  word::Document document;
  std::unique_ptr<vlmx::CConversionContext> request;
  com::Ptr<standins::addin::StatusDialog> status;

 private:
  std::string documentPath_;
};

/// Gives a page's resources Type 1 fonts: Helvetica as /F1 and, after it, `more` as /F2, /F3...
void GivePageFonts(pdf::ObjDocument objects, pdf::Object page, const std::vector<std::string>& more = {});
/// Makes `text` the page's content stream.
void GivePageContent(pdf::ObjDocument objects, pdf::Object page, const std::string& text);

}  // namespace print_route_test
