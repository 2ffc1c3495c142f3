// Grouping a run of sibling elements into one new element (a "Figure", a "TextBox", ...) that
// takes the run's place, with alternate pictures of what the run shows.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/pdf/handles.h"

namespace vlmx {

/// The tagging's element lists (the elements made for one shape or text box) by key; grouping a
/// single listed element puts the group in its place.
using ElementListMap = std::unordered_map<std::u16string, std::vector<pdf::Element>>;

/// No paragraph alignment for the group.
inline constexpr int32_t kNoAlignment = -1;

/// Moves `elements` (consecutive kids of `parent`, the first at `firstIndex`) into a new element
/// of `groupType` in their place and gives it alternates (RasterizeElementGroup). False when
/// grouping is switched off (nothing is touched); an empty list makes no group and gives true.
/// When an error cuts the move short, the group still takes the place of what it holds; host
/// errors outside the alternates pass.
bool GroupElementsIntoFigure(int32_t firstIndex, uint32_t pageIndex,
                             const std::vector<pdf::Element>& elements, pdf::Document document,
                             pdf::DynamicView view, pdf::Element parent, pdf::Element* group,
                             pdf::Atom groupType, ElementListMap* lists, int32_t alignment);

/// Gives a group an SVG alternate of what it shows, or, when asked for at creation time, moves its
/// page content into one container with a PNG alternate. False when there is nothing to picture
/// or on a host error (what was done before it stays).
bool RasterizeElementGroup(uint32_t pageIndex, const std::vector<pdf::Element>& elements,
                           pdf::Document document, pdf::DynamicView view, pdf::Element group);

/// Starts the alternates' names again at rc1. The names run on for the process; only a test
/// that counts them starts again.
void ResetAlternateNameCounter();

}  // namespace vlmx
