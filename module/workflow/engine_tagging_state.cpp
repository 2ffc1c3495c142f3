/*
 * Builds and tears down the tagging pieces of one conversion. The listener takes raw pointers to
 * the context and to parts of the services, so those two have to be made before it and released
 * after it.
 */
#include "module/workflow/engine_tagging_state.h"

#include "module/media/embedded_players.h"
#include "module/tagging/callback_handler.h"
#include "module/tagging/pages/marked_element_boxes.h"
#include "module/tagging/pages/page_tagging_services.h"
#include "module/tagging/tagging_context.h"

namespace vlmx {

EngineTaggingState::EngineTaggingState() = default;

EngineTaggingState::~EngineTaggingState() { Release(); }

void EngineTaggingState::MakeContext(com::Dispatch document, const com::VARIANT& pageRanges,
                                     float progressShare) {
  context_ = std::make_unique<TaggingContext>(std::move(document), pageRanges, progressShare);
}

void EngineTaggingState::MakeServices(DocPrepContext& marking) {
  // The services keep working on this object's own boxes and pagination marker, which Release
  // leaves alone.
  services_ = std::make_unique<PageTaggingServices>(marking, &boxes_, &pagination_, MediaPlayerAnnotations());
}

CCallbackHandler& EngineTaggingState::MakeListener(com::Dispatch document) {
  IPageContentTagger* tagger = services_ ? services_->Tagger() : nullptr;
  IMediaLinkPlacer* placer = services_ ? services_->Placer() : nullptr;
  // A second call replaces the listener, so the returned reference holds only until then or until
  // Release.
  listener_ = std::make_unique<CCallbackHandler>(std::move(document), context_.get(), tagger, placer);
  return *listener_;
}

MediaRecordStore* EngineTaggingState::MediaPages() const {
  return services_ ? &services_->MediaPages() : nullptr;
}

void EngineTaggingState::Release() {
  listener_.reset();
  services_.reset();
  context_.reset();
}

}  // namespace vlmx
