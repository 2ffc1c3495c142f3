// AddEmbeddedMediaObject: the annotation of a placed media record and its object reference.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

struct MediaAnnotParams;
class IEmbeddedPlayerAnnotations;

/// Writes the annotation of a placed record that is not done yet: a Link with a URI or GoTo
/// action, or (through `players`, when given) a 3D or RichMedia annotation; then references it
/// from the record's structure element and marks the record done. Host errors pass to the caller.
void AddEmbeddedMediaObject(MediaAnnotParams& record, pdf::Page page, float pageHeight,
                            IEmbeddedPlayerAnnotations* players);

}  // namespace vlmx
