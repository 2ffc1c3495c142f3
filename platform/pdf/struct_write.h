// StructWrite: building and editing the structure tree.
//
// Insertion positions name the kid after which the new one goes (positions.h): kInsertFirst puts
// it first, kInsertLast (or any position past the end) last. Removed and never-attached elements
// stay valid and can be inserted again; only attached ones reach the saved file. The library
// keeps MCIDs, /Pg, /StructParent(s) and the parent tree right through every edit.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"
#include "platform/pdf/operation.h"

namespace pdf::StructWrite {

/// Creates the structure tree root of a document that has none and writes it into the out value.
inline constexpr Operation<void(Document, Element*)> CreateRoot{Table::StructWrite, 1};
/// Inserts an element as a kid of the tree root after a position.
inline constexpr Operation<void(Element, Element, int32_t)> InsertRootKid{Table::StructWrite, 3};
/// Removes an element kid from the tree root.
inline constexpr Operation<void(Element, Element)> RemoveRootKid{Table::StructWrite, 4};
/// Creates the role map of a tree root and returns it.
inline constexpr Operation<Object(Element)> CreateRoleMap{Table::StructWrite, 6};
/// Creates an element of a type (kInvalidAtom: no type yet) in a document, attached nowhere, and
/// writes it into the out value; the last argument is unused (pass 0).
inline constexpr Operation<void(Document, Element*, Atom, int32_t)> CreateElement{Table::StructWrite, 10};
/// Sets the structure type of an element.
inline constexpr Operation<void(Element, Atom)> SetType{Table::StructWrite, 11};
/// Adds an attribute object, or each attribute object of an array, to an element.
inline constexpr Operation<void(Element, Object)> AddAttributeObject{Table::StructWrite, 14};
/// Adds a class to an element.
inline constexpr Operation<void(Element, Atom)> AddClass{Table::StructWrite, 17};
/// Takes a class off an element.
inline constexpr Operation<void(Element, Atom)> RemoveClass{Table::StructWrite, 18};
/// Sets an element's alternate text from PDF text-string bytes; a terminating zero at the end of
/// the bytes is not stored.
inline constexpr Operation<void(Element, const char*, int32_t)> SetAltText{Table::StructWrite, 20};
/// Inserts an element kid (parent, kid, position); the parent may be the tree root.
inline constexpr Operation<void(Element, Element, int32_t)> InsertKid{Table::StructWrite, 21};
/// Inserts a marked-content kid: the container on a page (page dictionary), after a position. A
/// container may become a kid before it has content or stands on the page.
inline constexpr Operation<void(Element, Object, ContentObject, int32_t)> InsertMarkedContentKid{
    Table::StructWrite, 22};
/// Inserts an object-reference kid: the object (an annotation's dictionary) on a page (page
/// dictionary), after a position.
inline constexpr Operation<void(Element, Object, Object, int32_t)> InsertObjectReferenceKid{
    Table::StructWrite, 23};
/// Removes an element kid (parent, kid); the parent may be the tree root.
inline constexpr Operation<void(Element, Element)> RemoveKid{Table::StructWrite, 24};
/// Removes a marked-content kid (element, page dictionary, container); its MCID stays usable.
inline constexpr Operation<void(Element, Object, ContentObject)> RemoveMarkedContentKid{Table::StructWrite,
                                                                                        25};
/// Creates an attribute object with an owner (document, owner, indirect flag, out object).
inline constexpr Operation<void(Document, Atom, bool, Object*)> CreateAttributeObject{Table::StructWrite, 31};
/// Maps a structure type to a target type in a role map, replacing an entry that is there.
inline constexpr Operation<void(Object, Atom, Atom)> MapRole{Table::StructWrite, 33};
/// Removes the object-reference kid that refers to an object.
inline constexpr Operation<void(Element, Object)> RemoveObjectReferenceKid{Table::StructWrite, 42};
/// Sets an element's title from a host text object.
inline constexpr Operation<void(Element, HostText)> SetTitle{Table::StructWrite, 49};
/// Sets an element's alternate description from a host text object.
inline constexpr Operation<void(Element, HostText)> SetAltDescription{Table::StructWrite, 51};
/// Attaches an alternate presentation (made by the private tables) to an element.
inline constexpr Operation<void(Element, Object)> AttachAlternate{Table::StructWrite, 52};

}  // namespace pdf::StructWrite
