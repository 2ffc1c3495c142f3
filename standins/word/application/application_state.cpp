#include "standins/word/application/application_state.h"

#include <algorithm>

#include "platform/win/paths.h"
#include "standins/document/model/document.h"
#include "standins/document/package/package_error.h"
#include "standins/document/word97/word97_reader.h"
#include "standins/word/core/errors.h"
#include "standins/word/document/document_state.h"

namespace standins::word {
namespace {

/// wdFormatDocument: a Word 97-2003 document is saved as one again.
constexpr int32_t kWord97Format = 0;

std::unique_ptr<document::Document> ReadFile(std::u16string_view windowsPath) {
  const std::optional<std::string> native = win::ToNativePath(windowsPath);
  if (!native) Fail(kFileOpenFailed, "the path names no local file");
  try {
    if (document::word97::IsSavedWord97File(*native)) return document::word97::OpenWord97File(*native);
    return document::Document::OpenFile(*native);
  } catch (const document::PackageError& error) {
    Fail(kFileOpenFailed, error.what());
  }
}

}  // namespace

std::shared_ptr<DocumentState> ApplicationState::Open(std::u16string_view windowsPath) {
  auto document =
      std::make_shared<DocumentState>(weak_from_this(), ReadFile(windowsPath), std::u16string(windowsPath));
  if (const std::optional<std::string> native = win::ToNativePath(windowsPath);
      native && document::word97::IsSavedWord97File(*native))
    document->SetSaveFormat(kWord97Format);
  Adopt(document);
  return document;
}

void ApplicationState::Adopt(const std::shared_ptr<DocumentState>& document) {
  documents_.push_back(document);
  active_ = document;
}

void ApplicationState::Forget(const DocumentState& document) {
  std::erase_if(documents_, [&](const auto& open) { return open.get() == &document; });
  if (active_.get() == &document) active_ = documents_.empty() ? nullptr : documents_.back();
}

void ApplicationState::Activate(const std::shared_ptr<DocumentState>& document) {
  if (std::find(documents_.begin(), documents_.end(), document) != documents_.end()) active_ = document;
}

}  // namespace standins::word
