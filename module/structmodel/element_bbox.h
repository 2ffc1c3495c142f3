// The box of a structure element's marked content, and rectangle arithmetic.
#pragma once

#include <cstdint>
#include <set>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// The empty rectangle: united with a rectangle of positive coordinates it changes nothing.
inline constexpr pdf::FixedRect kEmptyFixedRect{0x7FFFFFFF, 0, 0, 0x7FFFFFFF};

/// The containers whose marked content counts; empty means every container counts.
using ContainerFilter = std::set<pdf::ContentObject>;

/// Writes into `out` the union of the boxes of an element's marked content, descending into its
/// element kids; kids that do not count contribute the empty rectangle. With `ignoreEmptyMC`
/// (and the flag "HHIgnoreEmptyMCInLineCount" on) white-space-only marked content does not
/// count. An element without kids leaves `out` as it was. Opens no frame.
void GetStructElemBBox(pdf::Element element, pdf::FixedRect* out, ContainerFilter filter, bool ignoreEmptyMC);

/// Makes `b` the union of `a` and `b`: left and bottom the least, top and right the greatest.
void UnionFixedRect(const pdf::FixedRect& a, pdf::FixedRect& b);

/// Whether the ranges a0..a1 and b0..b1 overlap (ends included).
constexpr bool RangesOverlap(int32_t a0, int32_t a1, int32_t b0, int32_t b1) { return a0 <= b1 && b0 <= a1; }

}  // namespace vlmx
