#include "standins/word/application/read_files.h"

#include "standins/document/model/document.h"
#include "standins/document/package/package_error.h"
#include "standins/document/word97/word97_reader.h"
#include "standins/word/core/errors.h"

namespace standins::word {
namespace {

std::unique_ptr<document::Document> ReadModel(const std::string& nativePath, bool word97) {
  try {
    if (word97) return document::word97::OpenWord97File(nativePath);
    return document::Document::OpenFile(nativePath);
  } catch (const document::PackageError& error) {
    Fail(kFileOpenFailed, error.what());
  }
}

}  // namespace

// The signature is taken before the read: a file that changes during the read then differs from
// it at the next open, which reads the file again.
std::unique_ptr<document::Document> ReadFiles::Read(const std::string& nativePath) {
  signatures_.erase(nativePath);
  const bool word97 = document::word97::IsSavedWord97File(nativePath);
  std::optional<document::PackageSignature> before;
  if (!word97) before = document::PackageSignature::Of(nativePath);
  std::unique_ptr<document::Document> model = ReadModel(nativePath, word97);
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
