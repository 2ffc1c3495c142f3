// A conversion request over the real PDF library and the Word stand-in: one PDF page whose
// content the test fills with marked-content containers, the elements of a small structure tree,
// and a tagging context over a document made with the test builder.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "module/include/conversion_context.h"
#include "module/include/host_frame.h"
#include "module/tagging/rework_steps/element_merge.h"
#include "module/tagging/tagging_context.h"
#include "platform/com/error_observer.h"
#include "platform/word/all.h"
#include "standins/document/builder/docx_builder.h"

namespace rework_test {

using standins::document::build::DocxBuilder;

/// The PDF library's tables as the module's for the fixture's lifetime.
class HostTables {
 public:
  HostTables();
  ~HostTables();
  HostTables(const HostTables&) = delete;
  HostTables& operator=(const HostTables&) = delete;
};

class ReworkTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Opens the document, gives each paragraph its locator "P" + its number, and makes a tagging
  /// context over it that works on the fixture's PDF document.
  vlmx::TaggingContext& Open(const DocxBuilder& builder);
  /// Lets the errors swallowed so far pass: the test expects them.
  void IgnoreSwallowedErrors() { reportsOfTheScan_ = recorder.Reports().size(); }
  /// Switches the request to the dynamic view.
  void UseDynamicView() { conversion.settings.dynamicViewOff = 0; }

  /// A new element of a type, under `parent` (last) unless that is the none element.
  pdf::Element Add(const char* type, pdf::Element parent = {});
  /// A new empty marked-content container of a tag at the end of the page, as a kid of `element`.
  pdf::ContentObject AddMarkedContent(pdf::Element element, const char* tag);
  /// The tag of a container of the page.
  std::string TagOf(pdf::ContentObject container) const;
  /// The type of an element.
  std::string TypeOf(pdf::Element element) const;
  /// The element kids of an element.
  std::vector<pdf::Element> Kids(pdf::Element element) const;
  /// The tree below an element, one type a line, kids indented; marked content shows as "MC".
  std::string Tree(pdf::Element element, int depth = 0) const;
  /// The Scope names of the Table attribute objects of an element, joined by spaces.
  std::string ScopesOf(pdf::Element element) const;
  /// A merge that moves every kid of the source to the end of the destination, as the rework's
  /// final walk does for element and marked-content kids on one page.
  static vlmx::ElementMerge MoveAllKids();

  vlmx::CConversionContext conversion;
  /// Every error swallowed while the test runs; each one after the context's own scan fails it.
  com::ErrorRecorder recorder;
  std::unique_ptr<HostTables> tables;
  std::unique_ptr<vlmx::HostFrame> frame;
  pdf::Document pdfDocument;
  pdf::Page page;
  pdf::Object pageDictionary;
  pdf::Content content;
  word::Application application;
  word::Document document;
  std::unique_ptr<vlmx::TaggingContext> context;

 private:
  std::string path_;
  size_t reportsOfTheScan_ = 0;
};

}  // namespace rework_test
