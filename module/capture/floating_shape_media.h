// The 3D and media data of a floating shape: the content, view and script of a 3D control, and
// the player, clip and skin of a linked SWF or FLV file or an embedded player control.
#pragma once

#include "platform/word/forward.h"

namespace vlmx {

class CNonInlineShape;
class DocPrepContext;

/// With the 3D option, reads a 3D control into the element's C3DData. Lets no error out.
void AcquireFloatingShape3D(DocPrepContext& context, const word::Shape& shape, CNonInlineShape& element);

/// With the rich-media option, finds the files a rich-media annotation plays and makes the
/// element's CRichMediaData when they exist. Lets no error out.
void AcquireFloatingShapeMedia(DocPrepContext& context, const word::Shape& shape, CNonInlineShape& element);

}  // namespace vlmx
