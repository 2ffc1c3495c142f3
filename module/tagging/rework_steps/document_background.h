// The Word page background as a dynamic-view property of each section, so that the dynamic view
// can paint the page colour, texture or gradient that Word shows.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/dispatch_client.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// Office fill types (msoFill...) that give a background property.
inline constexpr int32_t kFillSolid = 1;
inline constexpr int32_t kFillGradient = 3;
inline constexpr int32_t kFillTextured = 4;

/// The CSS text "rgb(R, G, B)" of a Word colour value (red in the low byte).
std::string CssRgbOfWordColor(int32_t color);

/// Writes the fill of Word's page background onto the section: "background-color" for a solid
/// fill that is neither white nor undefined, "texture-name" for a texture, "gradient-name" for a
/// named gradient. Every error is swallowed; what was written before it stays.
void WriteDocumentBackground(TaggingContext& context, pdf::Element section,
                             const com::Dispatch& wordDocument);

}  // namespace vlmx
