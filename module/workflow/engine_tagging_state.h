// The tagging state that one engine conversion owns from before the engine call until after the
// post-processing: the tagging context, the page tagging and media services, and the listener.
#pragma once

#include <memory>

#include "module/tagging/pages/marked_element_boxes.h"
#include "module/tagging/rework_steps/pagination_artifacts.h"
#include "platform/com/dispatch_client.h"
#include "platform/com/variant.h"

namespace vlmx {

class CCallbackHandler;
class DocPrepContext;
class MediaRecordStore;
class PageTaggingServices;
class TaggingContext;

/// Owns the three pieces and destroys them in the order they depend on each other: the
/// listener first (it points at the context and the services), the context last.
class EngineTaggingState {
 public:
  EngineTaggingState();
  ~EngineTaggingState();
  EngineTaggingState(const EngineTaggingState&) = delete;
  EngineTaggingState& operator=(const EngineTaggingState&) = delete;

  /// Makes the tagging context, which runs the Word scan; its errors propagate.
  void MakeContext(com::Dispatch document, const com::VARIANT& pageRanges, float progressShare);
  /// Makes the page tagger and the media placer over the marking's records.
  void MakeServices(DocPrepContext& marking);
  /// Makes the listener over the context (null with tagging off); with the services it tags
  /// pages, which takes the marker runs off them also without a tree, and places media links.
  CCallbackHandler& MakeListener(com::Dispatch document);

  /// The tagging context, or null with tagging off.
  TaggingContext* Context() const { return context_.get(); }
  /// The listener, or null when the engine converts without callbacks.
  CCallbackHandler* Listener() const { return listener_.get(); }
  /// The media records by page, or null for a document the marking pass did not prepare.
  MediaRecordStore* MediaPages() const;

  /// Destroys what exists, listener first.
  void Release();

 private:
  MarkedElementBoxes boxes_;
  std::unique_ptr<TaggingContext> context_;
  PaginationArtifactMarker pagination_;  ///< Splits watermarks and gathers headers and footers.
  std::unique_ptr<PageTaggingServices> services_;
  std::unique_ptr<CCallbackHandler> listener_;
};

}  // namespace vlmx
