// The files an application has read, as they were when it read them.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "standins/document/package/package_signature.h"

namespace standins::document {
class Document;
}

namespace standins::word {

/// Reads document files and remembers each .docx package as it was before the read, so that
/// opening one again unchanged can put off reading it.
class ReadFiles {
 public:
  /// Reads a Word 97-2003 document or a .docx package; throws com::Error with a one-line reason.
  std::unique_ptr<document::Document> Read(const std::string& nativePath);
  /// Whether the file was read here successfully and its package has not changed since.
  bool Unchanged(const std::string& nativePath) const;

 private:
  std::map<std::string, document::PackageSignature> signatures_;
};

}  // namespace standins::word
