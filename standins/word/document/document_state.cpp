/*
 * Lets a document be used before its file is read, and reads the file at the first call that needs
 * content. Model() is the gate: it checks that the document is open, then has EnsureRead run the
 * reader, hand over the settings made meanwhile and build the content that the other accessors
 * return parts of. The saved flag and write password live in unread_ until then and in the model
 * afterwards.
 */
#include "standins/word/document/document_state.h"

#include "standins/document/model/document.h"
#include "standins/layout/adapter/layout_binding.h"
#include "standins/word/application/application_state.h"
#include "standins/word/core/errors.h"

namespace standins::word {
namespace {

/// wdFormatXMLDocument: what a .docx is saved as.
constexpr int32_t kDocxFormat = 12;

std::u16string::size_type LastSeparator(const std::u16string& path) { return path.find_last_of(u"\\/"); }

/// Builds every story's index, which is what ties each paragraph to its story: objects reach
/// their story through the paragraphs that hold their marks.
void IndexStories(const document::Document& model) {
  for (const document::Story* story : {&model.Main(), static_cast<const document::Story*>(model.Footnotes()),
                                       static_cast<const document::Story*>(model.Endnotes()),
                                       static_cast<const document::Story*>(model.Comments()),
                                       static_cast<const document::Story*>(model.TextBoxes())}) {
    // The note, comment and text box stories may be null; the main story is a reference and cannot
    // be.
    if (story != nullptr) story->Length();
  }
  for (const auto& story : model.HeadersFooters()) story->Length();
}

}  // namespace

/// The model and what is built over it, which a document has once its file is read.
struct DocumentState::Content {
  explicit Content(std::unique_ptr<document::Document> read)
      : model(std::move(read)), editor(*model), fields(*model), selection(model->Main()) {
    IndexStories(*model);
  }

  // Must stay the first member: members are built in declaration order and destroyed in reverse,
  // so the model exists before the editor, fields and selection are made from it and outlives
  // them.
  std::unique_ptr<document::Document> model;
  document::Editor editor;
  FieldOrder fields;
  SelectionState selection;
};

DocumentState::DocumentState(std::weak_ptr<ApplicationState> application,
                             std::unique_ptr<document::Document> model, std::u16string fullName)
    : application_(std::move(application)),
      content_(std::make_unique<Content>(std::move(model))),
      fullName_(std::move(fullName)),
      saveFormat_(kDocxFormat) {}

DocumentState::DocumentState(std::weak_ptr<ApplicationState> application, ModelReader reader,
                             std::u16string fullName)
    : application_(std::move(application)),
      reader_(std::move(reader)),
      fullName_(std::move(fullName)),
      saveFormat_(kDocxFormat) {}

// The layout observes the model: it goes first.
DocumentState::~DocumentState() { layout_.reset(); }

void DocumentState::CheckOpen() const {
  if (closed_) Fail(kObjectDeleted, "the document is closed");
}

DocumentState::Content& DocumentState::EnsureRead() {
  if (content_) return *content_;
  std::unique_ptr<document::Document> model;
  try {
    model = reader_();
  } catch (...) {
    CloseUnread();
    throw;
  }
  GiveUnreadSettings(*model);
  content_ = std::make_unique<Content>(std::move(model));
  reader_ = nullptr;
  return *content_;
}

// The saved flag always replaces the model's own, and is true unless SetSaved(false) came first.
// The write password replaces what the file says only if it was set before the read.
void DocumentState::GiveUnreadSettings(document::Document& model) const {
  model.SetSaved(unread_.saved);
  if (unread_.writeReserved) model.GetSettings().protection.writePassword = *unread_.writeReserved;
}

void DocumentState::CloseUnread() {
  // Forget may drop the last other reference to this document; this one keeps it alive until the
  // function ends, after which EnsureRead only rethrows.
  const std::shared_ptr<DocumentState> keptAlive = weak_from_this().lock();
  const std::shared_ptr<ApplicationState> application = Application();
  MarkClosed();
  if (application) application->Forget(*this);
}

document::Document& DocumentState::Model() {
  CheckOpen();
  return *EnsureRead().model;
}

document::Editor& DocumentState::Editor() {
  // Called for its checks and the read: it throws once the document is closed, and content_ is set
  // when it returns.
  Model();
  return content_->editor;
}

document::Story& DocumentState::MainStory() { return Model().Main(); }

SelectionState& DocumentState::Selection() {
  Model();
  return content_->selection;
}

FieldOrder& DocumentState::Fields() {
  Model();
  return content_->fields;
}

bool DocumentState::Saved() const { return content_ ? content_->model->Saved() : unread_.saved; }

void DocumentState::SetSaved(bool saved) {
  if (content_) {
    content_->model->SetSaved(saved);
  } else {
    unread_.saved = saved;
  }
}

bool DocumentState::WriteReserved() {
  CheckOpen();
  // A value set before the read is answered without reading; otherwise only the file can tell, so
  // Model() reads it.
  if (!content_ && unread_.writeReserved) return *unread_.writeReserved;
  return Model().GetSettings().protection.writePassword;
}

void DocumentState::SetWriteReserved(bool reserved) {
  CheckOpen();
  if (content_) {
    content_->model->GetSettings().protection.writePassword = reserved;
  } else {
    unread_.writeReserved = reserved;
  }
}

layout::DocumentLayout& DocumentState::Layout() {
  // Model() runs only when no layout is held. MarkClosed drops the layout, so a call after closing
  // always gets here and fails.
  if (!layout_) layout_ = std::make_unique<layout::LayoutBinding>(Model());
  return layout_->Layout();
}

void DocumentState::ReleaseLayout() { layout_.reset(); }

std::u16string DocumentState::Name() const {
  const auto separator = LastSeparator(fullName_);
  return separator == std::u16string::npos ? fullName_ : fullName_.substr(separator + 1);
}

// For "C:\Docs\a.docx" this gives "C:\Docs" without the trailing separator, and Name gives
// "a.docx". A bare "a.docx" has an empty path.
std::u16string DocumentState::Path() const {
  const auto separator = LastSeparator(fullName_);
  return separator == std::u16string::npos ? std::u16string() : fullName_.substr(0, separator);
}

void DocumentState::Rename(std::u16string fullName) { fullName_ = std::move(fullName); }

void DocumentState::MarkClosed() {
  closed_ = true;
  layout_.reset();
}

}  // namespace standins::word
