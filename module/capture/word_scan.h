// The Word-side scan that fills the tagging context before the engine prints.
#pragma once

#include "module/capture/heading_font_sizes.h"
#include "platform/com/hresult.h"

namespace vlmx {

class TaggingContext;

/// Caches Word's collections in the context, identifies the shapes and, while the dynamic view
/// is being built, collects bookmarks, cross-references, header and footer figures, heading font
/// sizes, line breaks and tabs. S_OK or the last failing step's result; E_FAIL when a collection
/// is missing or an error escaped a step. Once stopped (no dynamic view), later calls do nothing.
com::HRESULT ScanWordDocument(TaggingContext& context, const HeadingFontSizeSink& headingSizes = {});

}  // namespace vlmx
