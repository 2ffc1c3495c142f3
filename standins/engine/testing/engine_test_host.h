// What a test needs to run the engine without Word: the library's tables as the module would hand
// them over, and a document that offers the engine its model and layout.
#pragma once

#include <memory>
#include <string>

#include "platform/com/dispatch_object.h"
#include "platform/pdf/engine_hft_set.h"
#include "standins/document/model/document.h"
#include "standins/engine/source/document_source.h"
#include "standins/layout/adapter/layout_binding.h"

namespace standins::engine::testing {

/// The library's tables in the order of the engine's table set.
pdf::EngineHftSet LibraryTables();

/// A .docx opened as the engine reaches Word's document: the model and its layout, no selection.
class OpenedDocument : public com::DispatchObject<OpenedDocument, com::IDispatch, IEngineDocumentSource> {
 public:
  explicit OpenedDocument(const std::string& docx);
  static const com::MemberTable& Members();
  document::Document* Model() override { return model_.get(); }
  layout::DocumentLayout* Layout() override { return &binding_.Layout(); }
  bool Selection(StoryRange*) override { return false; }

 private:
  std::unique_ptr<document::Document> model_;
  layout::LayoutBinding binding_;
};

}  // namespace standins::engine::testing
