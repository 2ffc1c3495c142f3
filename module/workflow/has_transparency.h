// The transparency tests of content objects and extended graphics states.
#pragma once

#include "platform/pdf/handles.h"
#include "platform/pdf/page_edit_read.h"

namespace vlmx {

struct FlattenContext;

/// Whether the object is drawn with transparency; `invisible` is set when it draws nothing.
bool HasTransparency(FlattenContext& context, pdf::ContentObject object, pdf::ContentKind kind,
                     bool& invisible);

/// Whether an extended graphics state makes what it paints transparent: opacities below one, a
/// blend mode other than Normal or a soft mask; `invisible` is set when both opacities are 0.
bool ExtGStateIsTransparent(pdf::Object gstate, bool& invisible);

}  // namespace vlmx
