// The base of Word's objects that belong to one document: every call fails once it is closed.
#pragma once

#include <memory>

#include "standins/word/document/document_state.h"

namespace standins::word {

/// Holds the document an object belongs to.
class DocumentBound {
 public:
  explicit DocumentBound(std::shared_ptr<DocumentState> document) : document_(std::move(document)) {}

  /// The document; throws com::Error once it is closed. Reads nothing: what needs the content
  /// asks the document for it (Model, MainStory, Selection ...), which reads it then.
  DocumentState& State() const {
    document_->CheckOpen();
    return *document_;
  }
  const std::shared_ptr<DocumentState>& Shared() const { return document_; }
  document::Document& Model() const { return document_->Model(); }

 private:
  std::shared_ptr<DocumentState> document_;
};

}  // namespace standins::word
