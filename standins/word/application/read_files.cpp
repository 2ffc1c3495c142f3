#include "standins/word/application/read_files.h"

#include "standins/document/model/document.h"
#include "standins/document/package/package_error.h"
#include "standins/document/word97/word97_reader.h"
#include "standins/word/core/errors.h"

namespace standins::word {
namespace {

std::unique_ptr<document::Document> ReadModel(const std::string& nativePath) {
  try {
    if (document::word97::IsSavedWord97File(nativePath)) return document::word97::OpenWord97File(nativePath);
    return document::Document::OpenFile(nativePath);
  } catch (const document::PackageError& error) {
    Fail(kFileOpenFailed, error.what());
  }
}

}  // namespace

// The signature is taken before the read: a file that changes during the read then differs from
// it at the next open, which reads the file again. A Word 97-2003 document, which is no zip
// archive, has none and is read at every open.
std::unique_ptr<document::Document> ReadFiles::Read(const std::string& nativePath) {
  signatures_.erase(nativePath);
  std::optional<document::PackageSignature> before = document::PackageSignature::Of(nativePath);
  std::unique_ptr<document::Document> model = ReadModel(nativePath);
  if (before) signatures_.insert_or_assign(nativePath, std::move(*before));
  return model;
}

bool ReadFiles::Unchanged(const std::string& nativePath) const {
  const auto known = signatures_.find(nativePath);
  if (known == signatures_.end()) return false;
  const std::optional<document::PackageSignature> now = document::PackageSignature::Of(nativePath);
  return now && *now == known->second;
}

}  // namespace standins::word
