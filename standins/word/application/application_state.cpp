/*
 * Opens documents from Windows paths and keeps the list of open ones together with the active one.
 * Open gets the content through ReadFiles, at once or put off, and hands the finished document to
 * Adopt. Adopt, Forget and Activate keep one rule between them: the active document is either null
 * or a member of the list.
 */
#include "standins/word/application/application_state.h"

#include <algorithm>

#include "platform/win/paths.h"
#include "standins/document/model/document.h"
#include "standins/document/word97/word97_reader.h"
#include "standins/word/application/read_files.h"
#include "standins/word/core/errors.h"
#include "standins/word/document/document_state.h"

namespace standins::word {
namespace {

/// wdFormatDocument: a Word 97-2003 document is saved as one again.
constexpr int32_t kWord97Format = 0;

std::string NativePathOf(std::u16string_view windowsPath) {
  std::optional<std::string> native = win::ToNativePath(windowsPath);
  if (!native) Fail(kFileOpenFailed, "the path names no local file");
  return std::move(*native);
}

}  // namespace

ApplicationState::ApplicationState() : readFiles_(std::make_shared<ReadFiles>()) {}

ApplicationState::~ApplicationState() = default;

// A file read before and unchanged since is read again only when its content is first needed:
// reopening the document a conversion started from usually ends with the application quitting.
std::shared_ptr<DocumentState> ApplicationState::Open(std::u16string_view windowsPath) {
  const std::string native = NativePathOf(windowsPath);
  std::u16string fullName(windowsPath);
  std::shared_ptr<DocumentState> document;
  if (readFiles_->Unchanged(native)) {
    // The reader owns a share of the file records and a copy of the path, so it can still run
    // after this state is gone. The document gets only a weak pointer back to the state, which
    // avoids an ownership cycle.
    ModelReader reader = [files = readFiles_, native] { return files->Read(native); };
    document = std::make_shared<DocumentState>(weak_from_this(), std::move(reader), std::move(fullName));
  } else {
    document =
        std::make_shared<DocumentState>(weak_from_this(), readFiles_->Read(native), std::move(fullName));
  }
  if (document::word97::IsSavedWord97File(native)) document->SetSaveFormat(kWord97Format);
  // Comes last so that a failure in any step above leaves the list and the active document
  // untouched.
  Adopt(document);
  return document;
}

void ApplicationState::Adopt(const std::shared_ptr<DocumentState>& document) {
  documents_.push_back(document);
  active_ = document;
}

void ApplicationState::Forget(const DocumentState& document) {
  // Documents are matched by address. With A, B and C open and B active, forgetting B makes C
  // active, while forgetting A leaves B active.
  std::erase_if(documents_, [&](const auto& open) { return open.get() == &document; });
  if (active_.get() == &document) active_ = documents_.empty() ? nullptr : documents_.back();
}

void ApplicationState::Activate(const std::shared_ptr<DocumentState>& document) {
  // A document that is not in the list is ignored, since it must not become active.
  if (std::find(documents_.begin(), documents_.end(), document) != documents_.end()) active_ = document;
}

}  // namespace standins::word
