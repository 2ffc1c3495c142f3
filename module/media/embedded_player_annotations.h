// The 3D and rich-media annotations of media records, which the annotation step hands on.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

struct MediaAnnotParams;

/// Writes the annotation of a 3D control or of a media object and stores it in the record.
class IEmbeddedPlayerAnnotations {
 public:
  /// A 3D control's annotation: its model and script data, default view and 3D annotation.
  virtual void WriteThreeDAnnotation(MediaAnnotParams& record, pdf::Page page, float pageHeight) = 0;
  /// A player control's or linked media file's RichMedia annotation, when its player is found.
  virtual void WriteRichMediaAnnotation(MediaAnnotParams& record, pdf::Page page, float pageHeight) = 0;

 protected:
  ~IEmbeddedPlayerAnnotations() = default;
};

}  // namespace vlmx
