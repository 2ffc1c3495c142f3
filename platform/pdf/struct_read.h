// StructRead: reading the structure tree.
//
// The structure operations are a view of the document's own objects: an element is its
// dictionary, and its kids are the entries of its /K. The tree root is passed as an element
// handle too; the kid operations take it like any element.
//
// A kid is one of three kinds, told by the atom that the kid readers return: "StructElem" (an
// element), "MC" (marked content: the kid's content object is the marked-content container on
// its page) and "OBJR" (an object reference: the kid's content object stands for the reference,
// and ReferencedObject gives the object it refers to).
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"
#include "platform/pdf/operation.h"

namespace pdf::StructRead {

/// Writes the structure tree root of a document into the out value; false when it has none.
inline constexpr Operation<bool(Document, Element*)> Root{Table::StructRead, 1};
/// The number of kids of the tree root.
inline constexpr Operation<int32_t(Element)> RootKidCount{Table::StructRead, 2};
/// Writes the tree root's element kid at an index into the out value.
inline constexpr Operation<void(Element, int32_t, Element*)> RootKidAt{Table::StructRead, 3};
/// Writes the role map of a tree root into the out value; false when it has none.
inline constexpr Operation<bool(Element, Object*)> RoleMap{Table::StructRead, 4};
/// The structure type of an element.
inline constexpr Operation<Atom(Element)> Type{Table::StructRead, 7};
/// Writes the parent of an element, and (when the index pointer is not null) the element's index
/// among the parent's kids. True when the parent is an element; false when the element hangs at
/// the tree root (the parent written is the root) or is in no tree (the parent written is none).
inline constexpr Operation<bool(Element, Element*, int32_t*)> Parent{Table::StructRead, 8};
/// The number of attribute objects of an element (an array under /A counts each entry).
inline constexpr Operation<int32_t(Element)> AttributeObjectCount{Table::StructRead, 11};
/// The attribute object at an index.
inline constexpr Operation<Object(Element, int32_t)> AttributeObjectAt{Table::StructRead, 12};
/// The number of classes of an element.
inline constexpr Operation<int32_t(Element)> ClassCount{Table::StructRead, 13};
/// Writes the class atom at an index into the out value; false for an index out of range.
inline constexpr Operation<bool(Element, int32_t, Atom*)> ClassAt{Table::StructRead, 14};
/// The byte length of an element's alternate text; with a buffer, also copies the bytes and a
/// terminating zero into it (the size counts the room for the zero).
inline constexpr Operation<int32_t(Element, char*, int32_t)> AltTextBytes{Table::StructRead, 15};
/// The number of kids of an element (or of the tree root).
inline constexpr Operation<int32_t(Element)> KidCount{Table::StructRead, 16};
/// The kid at an index: returns its kind atom ("StructElem", "MC" or "OBJR") and writes the kid
/// element or the kid's content object; the last argument is unused (pass null).
inline constexpr Operation<Atom(Element, int32_t, Element*, ContentObject*, void*)> KidAt{Table::StructRead,
                                                                                          17};
/// The page dictionary of the first page that an element's content lies on, descending into its
/// kids; the null object when it has none.
inline constexpr Operation<Object(Element)> FirstPage{Table::StructRead, 18};
/// The owner atom of an attribute object.
inline constexpr Operation<Atom(Object)> AttributeOwner{Table::StructRead, 21};
/// Writes the element that holds a marked-content container on a page (page dictionary); false
/// when no element does.
inline constexpr Operation<bool(Object, ContentObject, Element*)> ElementOfMarkedContent{Table::StructRead,
                                                                                         22};
/// Writes the element that holds an object reference to an object; false when none does.
inline constexpr Operation<bool(Object, Element*)> ElementOfObjectReference{Table::StructRead, 23};
/// Whether a role map maps a structure type to a target type.
inline constexpr Operation<bool(Object, Atom, Atom)> RoleMapMapsTo{Table::StructRead, 24};
/// Whether an element has alternate text (what the tagging calls the element's ID).
inline constexpr Operation<bool(Element)> HasAltText{Table::StructRead, 31};
/// The kid at an index as KidAt gives it, and the page dictionary of a marked-content or
/// object-reference kid.
inline constexpr Operation<Atom(Element, int32_t, Element*, ContentObject*, Object*)> KidAtOnPage{
    Table::StructRead, 34};
/// The marked-content container of a marked-content kid's content object (the container itself).
inline constexpr Operation<ContentObject(ContentObject)> ContainerOfKid{Table::StructRead, 37};
/// The object that an object-reference kid refers to.
inline constexpr Operation<Object(ContentObject)> ReferencedObject{Table::StructRead, 38};
/// Copies an element's alternate text into a host text object.
inline constexpr Operation<void(Element, HostText)> AltTextInto{Table::StructRead, 49};

// Our slots (no calling code fixes their numbers).

/// The type a role map maps a structure type to; kInvalidAtom when it has no entry.
inline constexpr Operation<Atom(Object, Atom)> RoleMapLookup{Table::StructRead, 900};
/// The MCID of a marked-content container on a page (page dictionary); -1 when it has none.
inline constexpr Operation<int32_t(Object, ContentObject)> MarkedContentId{Table::StructRead, 901};
/// Copies an element's title into a host text object.
inline constexpr Operation<void(Element, HostText)> TitleInto{Table::StructRead, 902};

}  // namespace pdf::StructRead
