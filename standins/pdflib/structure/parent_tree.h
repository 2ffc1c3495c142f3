// The parent tree: for each page the owners of its marked content by MCID, for each annotation
// its owner. Kept up to date as the library attaches marked content, and rebuilt from the tree
// before every save.
#pragma once

#include <cstdint>

#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

class Document;
class ObjectStore;

/// The value stored under a key of a number tree, or the null object.
NodeId LookupNumberTree(const ObjectStore& objects, NodeId node, int64_t key);

/// The owner of marked content (page, MCID) as the parent tree names it, or the null object.
NodeId ParentTreeOwner(Document& document, NodeId page, int32_t mcid);

/// Records `element` as the owner of (page, MCID); the null object clears the entry.
void SetParentTreeOwner(Document& document, NodeId page, int32_t mcid, NodeId element);

}  // namespace standins::pdflib
