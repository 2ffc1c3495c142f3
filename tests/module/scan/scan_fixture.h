// A Word document made by the test builder, open in the Word stand-in, with the paragraph
// locators that the marking pass writes (P1, P2, ... in document order), and a tagging context
// over it inside a conversion request.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "module/include/conversion_context.h"
#include "module/tagging/tagging_context.h"
#include "platform/com/error_observer.h"
#include "platform/word/all.h"
#include "standins/document/builder/docx_builder.h"

namespace scan_test {

using standins::document::build::DocxBuilder;

/// The PDF library's tables as the module's, for the steps that open a host frame.
class HostTables {
 public:
  HostTables();
  ~HostTables();
  HostTables(const HostTables&) = delete;
  HostTables& operator=(const HostTables&) = delete;
};

class ScanTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Opens the document and gives each main-story paragraph its locator "P" + its number.
  word::Document Open(const DocxBuilder& builder);
  /// A tagging context over the open document. Its constructor runs the scan; with the dynamic
  /// view off (the default here) that stops after the shapes.
  std::unique_ptr<vlmx::TaggingContext> NewContext();
  /// Lets a later ScanWordDocument run the dynamic-view steps.
  static void ResumeScanWithDynamicView(vlmx::TaggingContext& context);

  vlmx::CConversionContext conversion;
  com::ErrorRecorder recorder;
  word::Application application;
  word::Document document;

 private:
  std::string path_;
};

}  // namespace scan_test
