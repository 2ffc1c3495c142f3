// The page tagging and media placement of one engine conversion, made together for the engine
// step: it hands Tagger() and Placer() to the listener, and MediaPages() to the post-print media
// pass after the engine returned.
#pragma once

#include "module/media/media_link_placer.h"
#include "module/media/media_record_store.h"
#include "module/tagging/pages/doc_prep_run_sources.h"
#include "module/tagging/pages/page_tagger.h"

namespace vlmx {

class DocPrepContext;
class IElementBoxRecorder;
class IPaginationArtifactMarker;
class IEmbeddedPlayerAnnotations;

/// Owns the page tagger, the media placer, the marking's run sources and the media page chains.
/// Keep it until the post-print media pass has run. Each collaborator may be null.
class PageTaggingServices {
 public:
  PageTaggingServices(DocPrepContext& marking, IElementBoxRecorder* boxes,
                      IPaginationArtifactMarker* pagination, IEmbeddedPlayerAnnotations* players);
  PageTaggingServices(const PageTaggingServices&) = delete;
  PageTaggingServices& operator=(const PageTaggingServices&) = delete;

  /// For the listener's page events.
  IPageContentTagger* Tagger() { return &tagger_; }
  /// For the listener's media links.
  IMediaLinkPlacer* Placer() { return &placer_; }
  /// The records registered by page, for ProcessDocumentMediaObjects.
  MediaRecordStore& MediaPages() { return pages_; }

 private:
  MediaRecordStore pages_;
  DocPrepRunSources sources_;
  PageTagger tagger_;
  MediaLinkPlacer placer_;
};

}  // namespace vlmx
