// The outline (bookmarks): items linked by /First, /Last, /Prev, /Next and /Parent.
#pragma once

#include <string_view>

#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

class Document;

/// The outline root of the catalog, made when there is none.
NodeId OutlineRoot(Document& document);
/// A new item with a title (PDF text-string bytes), linked as the last child of `parent`.
NodeId AddOutlineChild(Document& document, NodeId parent, std::string_view title);
/// Links an item (taken out of where it was) as the last child of `parent`.
void LinkLast(Document& document, NodeId parent, NodeId item);
/// Links an item (taken out of where it was) just before `sibling`.
void LinkBefore(Document& document, NodeId sibling, NodeId item);
/// Takes an item out of the outline; it stays valid and keeps its children.
void Unlink(Document& document, NodeId item);
/// Removes the items below `item` whose action or destination leads to no page of the document.
void PruneOutline(Document& document, NodeId item);
/// Sets every item's /Count from the items below it, keeping closed items closed; before a save.
void FinishOutline(Document& document);

}  // namespace standins::pdflib
