// The structure tree as a view of the document's own objects: an element is its dictionary, its
// kids are its K entry, and nothing is kept beside them, so edits made directly to K or to the
// parent tree between calls are seen by the next call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "standins/pdflib/content/page_object.h"
#include "standins/pdflib/objects/atoms.h"
#include "standins/pdflib/structure/kid_kind.h"

namespace standins::pdflib {

class Document;

/// The StructTreeRoot of the catalog; made (with MarkInfo /Marked true) when `create` is set,
/// else the null object when there is none.
NodeId StructureRoot(Document& document, bool create);

/// A new element of a type, attached nowhere; it reaches the file only once it is in the tree.
NodeId CreateElement(Document& document, Atom type);
/// The S entry.
Atom ElementType(Document& document, NodeId element);
void SetElementType(Document& document, NodeId element, Atom type);
/// The P entry: the parent element, the root, or the null object for a detached element.
NodeId ElementParent(Document& document, NodeId element);
/// Whether a node is the structure-tree root.
bool IsStructureRoot(Document& document, NodeId node);

/// A kid with what it refers to; for marked content, also the container on the page.
struct StructureKid {
  KidInfo info;
  PageObjectId container = kNoPageObject;
};

int32_t KidCountOf(Document& document, NodeId element);
/// The kid at an index; raises kBadIndex outside 0 .. count - 1.
StructureKid KidAt(Document& document, NodeId element, int32_t index);

/// Puts an element kid after `afterIndex` (-1 first, 0x7FFFFFFE last, clamped), taking it
/// out of the parent it had.
void InsertElementKid(Document& document, NodeId parent, NodeId kid, int32_t afterIndex);
/// Takes an element kid out; it stays valid and can be inserted again.
void RemoveElementKid(Document& document, NodeId parent, NodeId kid);

/// Attaches a container as marked content of `page`, giving it an MCID of that page; the
/// container need not lie in the page's content yet.
void InsertMarkedContentKid(Document& document, NodeId element, NodeId page, PageObjectId container,
                            int32_t afterIndex);
/// Detaches a container; it keeps its MCID, so it can be referred to again.
void RemoveMarkedContentKid(Document& document, NodeId element, NodeId page, PageObjectId container);
/// Attaches an annotation or another object of a page through an OBJR.
void InsertObjectReferenceKid(Document& document, NodeId element, NodeId page, NodeId object,
                              int32_t afterIndex);
/// Removes the OBJR kid of an object.
void RemoveObjectReferenceKid(Document& document, NodeId element, NodeId object);

/// The element that holds a container as marked content, or the null object.
NodeId OwnerOfMarkedContent(Document& document, NodeId page, PageObjectId container);

/// The element that refers to an object through an OBJR, or the null object.
NodeId OwnerOfObjectReference(Document& document, NodeId object);

/// The first page of an element: its Pg, else the first page that one of its kids names.
NodeId FirstPageOf(Document& document, NodeId element);

}  // namespace standins::pdflib
