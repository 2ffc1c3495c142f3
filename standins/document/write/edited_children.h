// Saving edited properties: the source's elements where the model left them alone.
#pragma once

#include <pugixml.hpp>

namespace standins::document {

/// Fills `target` from `fresh` (the children written from the edited model), taking for each element
/// name the source's elements instead when the model writes them exactly as it writes `asRead` (the
/// children written from the source read afresh): the model did not change them, and the source keeps
/// what the model does not hold (attributes it does not read, theme tints, ...). Names the model no
/// longer writes are dropped; the order is `fresh`'s.
void MergeEditedChildren(pugi::xml_node target, pugi::xml_node fresh, pugi::xml_node asRead,
                         pugi::xml_node source);

}  // namespace standins::document
