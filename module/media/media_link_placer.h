// MediaLinkPlacer: what becomes of a link element whose text names a media record.
#pragma once

#include "module/tagging/media_link_placer.h"

namespace vlmx {

class DocPrepContext;
class MediaRecordStore;
class IEmbeddedPlayerAnnotations;

/// Places the record from the content the engine names and writes its annotation, or leaves an
/// internal link whose target page is still to come to the post-print pass.
class MediaLinkPlacer final : public IMediaLinkPlacer {
 public:
  /// `players` may be null: 3D and media records then get no annotation.
  MediaLinkPlacer(DocPrepContext& records, MediaRecordStore& pages, IEmbeddedPlayerAnnotations* players);

  MediaLinkResult PlaceMediaLink(const MediaLinkEvent& event) override;

 private:
  DocPrepContext& records_;
  MediaRecordStore& pages_;
  IEmbeddedPlayerAnnotations* players_;
};

}  // namespace vlmx
