// The "Layout" attribute object of a new inline element.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

class CCallbackHandler;

/// Baseline shift of superscripts, in points; subscripts take its negative.
inline constexpr float kInlineBaselineShift = 4.0f;

/// Gives an inline element a "Layout" attribute object: text decoration for "Underline" (its
/// colour from the packed number r << 16 | g << 8 | b), baseline shift for "Superscript" and
/// "Subscript", only the owner for any other type. Nothing for the null element.
void SetInlineLayoutAttributes(CCallbackHandler& listener, pdf::Element element, pdf::Atom type,
                               int32_t number);

}  // namespace vlmx
