#include "standins/word/document/document_state.h"

#include "standins/document/model/document.h"
#include "standins/layout/adapter/layout_binding.h"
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
    if (story != nullptr) story->Length();
  }
  for (const auto& story : model.HeadersFooters()) story->Length();
}

}  // namespace

DocumentState::DocumentState(std::weak_ptr<ApplicationState> application,
                             std::unique_ptr<document::Document> model, std::u16string fullName)
    : application_(std::move(application)),
      model_(std::move(model)),
      editor_(*model_),
      window_(model_->Main()),
      fields_(*model_),
      fullName_(std::move(fullName)),
      saveFormat_(kDocxFormat) {
  IndexStories(*model_);
}

// The layout observes the model: it goes first.
DocumentState::~DocumentState() { layout_.reset(); }

document::Document& DocumentState::Model() {
  if (closed_) Fail(kObjectDeleted, "the document is closed");
  return *model_;
}

document::Editor& DocumentState::Editor() {
  Model();
  return editor_;
}

document::Story& DocumentState::MainStory() { return Model().Main(); }

layout::DocumentLayout& DocumentState::Layout() {
  if (!layout_) layout_ = std::make_unique<layout::LayoutBinding>(Model());
  return layout_->Layout();
}

std::u16string DocumentState::Name() const {
  const auto separator = LastSeparator(fullName_);
  return separator == std::u16string::npos ? fullName_ : fullName_.substr(separator + 1);
}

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
