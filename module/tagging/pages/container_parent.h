// Where a top-level marked-content container of a page stands in the structure tree.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/pdf/handles.h"

namespace vlmx {

/// The structure parent of a container on a page, or none: a container that the engine left
/// untagged, or whose lookup raised a host error, is walked as untagged.
pdf::Element StructureParentOf(pdf::Object pageDictionary, pdf::ContentObject container);

/// Walks up from an element to the last element before the tree root, a null parent or a
/// "Sect", appending each element passed (the element itself first); returns that top element.
pdf::Element CollectAncestors(pdf::Element element, std::vector<pdf::Element>& chain);

/// The position of a container among an element's kids, or the append position when the element
/// does not hold it.
int32_t MarkedContentKidIndex(pdf::Element element, pdf::Object pageDictionary, pdf::ContentObject container);

}  // namespace vlmx
