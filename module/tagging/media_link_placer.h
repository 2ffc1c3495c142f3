// The media and 3D work that the listener hands a link element carrying a media id.
#pragma once

#include <cstdint>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// A link element whose text names a media object.
struct MediaLinkEvent {
  pdf::Document document;
  pdf::Page page;
  pdf::Content content;
  int32_t pageNumber = 0;                ///< 0-based number of the link's page.
  const pdf::FixedRect* rect = nullptr;  ///< The annotation rectangle the engine gave.
  pdf::Element element;                  ///< The engine's link element.
  int32_t first = 0;                     ///< First content object the link covers.
  int32_t last = 0;                      ///< Last content object the link covers.
  int32_t mediaId = 0;                   ///< The id of the "{id}:" key.
  pdf::HostText screenTip;               ///< The shape's screen tip, or none.
};

/// What became of a media link.
struct MediaLinkResult {
  /// An annotation was written over the content objects first..last.
  bool annotationWritten = false;
  /// The content objects first..last are the printed picture of the object (kinds 2 and 3),
  /// which the annotation replaces.
  bool replacesPrintedPicture = false;
};

/// Finds the media record of an id and places, defers or writes its annotation.
class IMediaLinkPlacer {
 public:
  virtual MediaLinkResult PlaceMediaLink(const MediaLinkEvent& event) = 0;

 protected:
  ~IMediaLinkPlacer() = default;
};

}  // namespace vlmx
