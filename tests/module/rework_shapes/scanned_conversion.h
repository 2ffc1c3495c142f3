// Converts a built document the way the engine route does with tagging on: the Word scan writes
// its shape identifiers before the engine prints, the listener tags each page with the tagging
// context, and the structure pass then runs on the engine's tree.
#pragma once

#include <memory>
#include <string>

#include "platform/com/dispatch_client.h"
#include "platform/pdf/handles.h"
#include "platform/win/scoped_user_profile.h"

namespace vlmx {
class TaggingContext;
}  // namespace vlmx

namespace shapes_test {

/// How the document is converted.
struct ConversionOptions {
  bool dynamicView = false;  ///< The request asks the engine for the dynamic view.
};

/// One request: Word with one document, the add-in's objects, a tagging context and the PDF.
class ScannedConversion {
 public:
  ScannedConversion();
  ~ScannedConversion();
  ScannedConversion(const ScannedConversion&) = delete;
  ScannedConversion& operator=(const ScannedConversion&) = delete;

  /// Opens the .docx bytes in Word, scans them, converts them with the engine and makes the
  /// structure handles ready; false when the engine failed.
  bool Convert(const std::string& docx, ConversionOptions options = {});
  /// Runs the structure pass; its result.
  int32_t CreateStructure();
  /// The tag tree, with each element's own text and /Alt.
  std::string Tree() const;
  /// The element of a type, `skip` such elements on, depth first from the root; none if absent.
  pdf::Element Find(const char* type, int32_t skip = 0) const;

  /// The kids of an element, one word each: an element kid's type, "MC" or "OBJR".
  std::string KidKinds(pdf::Element element) const;

  vlmx::TaggingContext& Context() { return *tagging_; }
  pdf::Document Pdf() const { return document_; }

 private:
  struct Engine;
  const win::ScopedUserProfile profile_;
  std::unique_ptr<Engine> engine_;
  com::Dispatch word_;
  com::Dispatch wordDocument_;
  pdf::Document document_;
  std::unique_ptr<vlmx::TaggingContext> tagging_;
};

}  // namespace shapes_test
