// Converts a built document through Word, the real engine and PDF library with the dynamic view,
// with paragraph locators and a tagging context whose scan saw them, so that the structure pass
// and the destination steps run as on a real conversion.
#pragma once

#include <memory>
#include <string>

#include "platform/com/dispatch_client.h"
#include "platform/pdf/handles.h"
#include "platform/win/scoped_user_profile.h"

namespace vlmx {
class TaggingContext;
}  // namespace vlmx

namespace links_test {

/// One request: Word with one document, the add-in's objects and a converted PDF.
class DynamicConversion {
 public:
  DynamicConversion();
  ~DynamicConversion();
  DynamicConversion(const DynamicConversion&) = delete;
  DynamicConversion& operator=(const DynamicConversion&) = delete;

  /// Opens the .docx bytes in Word, converts them with outline items for the headings, gives
  /// each paragraph its locator "P" + its number and makes the tagging context; false when the
  /// engine failed.
  bool Convert(const std::string& docx);
  /// Saves the PDF to a file of the profile and returns its native path.
  std::string Save();

  vlmx::TaggingContext& Context() { return *tagging_; }
  pdf::Document Pdf() const { return document_; }

 private:
  struct Tables;
  const win::ScopedUserProfile profile_;
  std::unique_ptr<Tables> tables_;
  com::Dispatch word_;
  com::Dispatch wordDocument_;
  pdf::Document document_;
  std::unique_ptr<vlmx::TaggingContext> tagging_;
};

}  // namespace links_test
