// Whether the first section's primary header carries a watermark, and whether the document has
// headers or footers at all; read from Word before the engine prints.
#pragma once

#include "platform/com/hresult.h"

namespace vlmx {

class TaggingContext;

/// Shape name of a picture watermark.
inline constexpr std::u16string_view kPictureWatermarkName = u"WordPictureWatermark";
/// Shape name of a text watermark.
inline constexpr std::u16string_view kTextWatermarkName = u"PowerPlusWaterMarkObject";

/// Sets the watermark kind and its object count from the shapes of the first section's primary
/// header, and notes the anchor page of every header shape as a floating-object page. S_OK, or
/// E_FAIL when the header's shapes are out of reach, or a failing Word call's HRESULT.
com::HRESULT DetectPictureWatermarks(TaggingContext& context);

/// Sets whether the document has headers or footers and asks for the engine listener when it
/// has. S_OK, or the failing HRESULT (E_FAIL for a Word error).
com::HRESULT DetectHeadersFooters(TaggingContext& context);

}  // namespace vlmx
