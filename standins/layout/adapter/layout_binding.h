// The layout of an open document of the model, kept up to date by the document's own change
// reports: an edit that can move text lays the document out again when next asked; a marker
// typed or deleted, an identifier or an alternative text moves nothing.
#pragma once

#include <memory>

#include "standins/document/edit/change.h"
#include "standins/layout/document_layout.h"

namespace standins::document {
class Document;
class Paragraph;
}  // namespace standins::document

namespace standins::layout {

/// Layout input for one paragraph: its items with the positions of its story, no properties.
ParagraphBlock ReadParagraphItems(const document::Document& document, const document::Paragraph& paragraph);

/// A document's layout, observing the document for as long as it lives.
class LayoutBinding : public document::ChangeObserver {
 public:
  explicit LayoutBinding(document::Document& document, FontResolver& fonts = FontResolver::Shared());
  ~LayoutBinding() override;
  LayoutBinding(const LayoutBinding&) = delete;
  LayoutBinding& operator=(const LayoutBinding&) = delete;

  /// The layout, for queries and drawing.
  DocumentLayout& Layout() { return layout_; }

  void OnChange(const document::Change& change) override;

 private:
  document::Document& document_;
  DocumentLayout layout_;
};

}  // namespace standins::layout
