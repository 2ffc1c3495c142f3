// Converts documents made with the document builder through Word, the real engine and PDF
// library, with a tagging context over Word's document, so that the rework can run on the tree
// that the engine made.
#pragma once

#include <memory>
#include <string>

#include "platform/com/dispatch_client.h"
#include "platform/pdf/handles.h"
#include "platform/win/scoped_user_profile.h"

namespace vlmx {
class TaggingContext;
}  // namespace vlmx

namespace rework_test {

/// One request: Word with one document, the add-in's objects and a converted PDF.
class ReworkedConversion {
 public:
  ReworkedConversion();
  ~ReworkedConversion();
  ReworkedConversion(const ReworkedConversion&) = delete;
  ReworkedConversion& operator=(const ReworkedConversion&) = delete;

  /// Opens the .docx bytes in Word, gives its paragraphs the marking's locators, converts it
  /// with the engine and makes the tagging context; false when the engine failed. With
  /// `dynamicView` the request and the engine make the dynamic view, whose handle the request
  /// keeps.
  bool Convert(const std::string& docx, bool dynamicView = false);
  /// Converts with the dynamic view as the conversion route does: the tagging context is made
  /// first and the engine's listener keeps it, so that the engine's counts reach it.
  bool ConvertWithListenerContext(const std::string& docx);
  /// The tag tree, with each element's own text.
  std::string Tree() const;
  /// The element of a type, `skip` such elements on, depth first from the root; none if absent.
  pdf::Element Find(const char* type, int32_t skip = 0) const;
  /// The number of elements of a type in the whole tree.
  int32_t Count(const char* type) const;

  vlmx::TaggingContext& Context() { return *tagging_; }
  pdf::Document Pdf() const { return document_; }
  const com::Dispatch& WordDocument() const { return wordDocument_; }

 private:
  struct Tables;
  const win::ScopedUserProfile profile_;
  std::unique_ptr<Tables> tables_;
  com::Dispatch word_;
  com::Dispatch wordDocument_;
  pdf::Document document_;
  std::unique_ptr<vlmx::TaggingContext> tagging_;
};

}  // namespace rework_test
