// The built-in play icon drawn over a rich-media poster: a black rounded square with a thin
// white outline, a grey rounded square inside and a black triangle pointing right.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

class CRichMediaData;

/// Appends the icon's four paths after the last object of a content.
void DrawMediaPlayIcon(CRichMediaData& data, pdf::Content content);

}  // namespace vlmx
