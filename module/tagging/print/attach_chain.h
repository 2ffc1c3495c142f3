// How the page tagging puts objects-tree elements into the structure tree: when content below
// an element is first met, the element and its unattached ancestors are appended under their
// parents.
#pragma once

namespace vlmx {

class CStructElem;

/// Walks up from `object` and appends each unattached element as the last kid of its parent's
/// element, until an attached object or one that is its own parent; a cycle in the parent
/// pointers ends the walk.
void AttachParentChain(CStructElem& object);

}  // namespace vlmx
