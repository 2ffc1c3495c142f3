/*
 * Forwards the engine's calls to the DocumentState it co-owns, so it keeps no copy of the model,
 * the layout or the selection. The raw pointers it gives out come from that state, which the
 * shared pointer keeps alive.
 */
#include "standins/word/document/engine_source.h"

#include "platform/com/object.h"
#include "standins/document/model/story.h"
#include "standins/word/document/document_state.h"

namespace standins::word {
namespace {

/// The source as a separate object of its own: Document's member functions already name the model.
class EngineSource final : public com::Object<engine::IEngineDocumentSource> {
 public:
  explicit EngineSource(std::shared_ptr<DocumentState> document) : document_(std::move(document)) {}

  document::Document* Model() override { return &document_->Model(); }
  layout::DocumentLayout* Layout() override { return &document_->Layout(); }
  void ReleaseLayout() override { document_->ReleaseLayout(); }
  bool Selection(engine::StoryRange* range) override;

 private:
  std::shared_ptr<DocumentState> document_;
};

bool EngineSource::Selection(engine::StoryRange* range) {
  const Span& span = document_->Selection().span;
  // Stories are compared by address. Offsets in another story mean nothing in the main text, so
  // the range is then left unwritten.
  if (&span.Story() != &document_->MainStory()) return false;
  if (range != nullptr) *range = engine::StoryRange{span.Start(), span.End()};
  return true;
}

}  // namespace

com::Ptr<engine::IEngineDocumentSource> NewEngineSource(std::shared_ptr<DocumentState> document) {
  return com::Make<EngineSource>(std::move(document));
}

}  // namespace standins::word
