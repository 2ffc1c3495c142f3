// Links for table-of-contents entries that Word did not make of hyperlinks: each such "TOCI"
// gets a "Link" annotation over its "Reference" element that jumps to its target paragraph.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// For each entry locator, in order: when the entry's element is a "TOCI" without any link and
/// its target paragraph has an element, puts a link annotation over the entry's "Reference"
/// that goes to the top left corner of the target, and hangs it under that "Reference". An
/// error ends the work on its entry only.
void AddTOCEntryLinks(pdf::Document document, const std::vector<std::u16string>& entryLocators,
                      const std::map<std::u16string, std::u16string>& entryTargets,
                      const std::map<std::u16string, pdf::Element>& elements);

/// Whether `element` is a "TOCI" with a "Reference" kid (written to `reference`) and no object
/// reference anywhere below it. False on any error.
bool IsUnlinkedTOCI(pdf::Element element, pdf::Element* reference);

/// The first element kid of type "Reference", written to `reference`. False when there is none
/// or on any error.
bool FindReferenceKid(pdf::Element element, pdf::Element* reference);

/// A 16.16 value rounded to the nearest point and kept in 16 signed bits, as destination
/// arrays of contents links carry it.
int16_t RoundFixedToPoint(pdf::Fixed value);

}  // namespace vlmx
