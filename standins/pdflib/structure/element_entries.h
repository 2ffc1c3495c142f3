// The entries of an element besides its kids: attribute objects, classes and texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "standins/pdflib/objects/atoms.h"
#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

class Document;

/// A new attribute object with an owner (/O), as a direct dictionary.
NodeId CreateAttributeObject(Document& document, Atom owner);
/// Adds an attribute object, or each object of an array of them, to the element's A entry.
void AddAttributeObject(Document& document, NodeId element, NodeId attributes);
int32_t AttributeObjectCount(Document& document, NodeId element);
/// The attribute object at an index; raises kBadIndex.
NodeId AttributeObjectAt(Document& document, NodeId element, int32_t index);
/// Removes every attribute object of an owner.
void RemoveAttributeObjects(Document& document, NodeId element, Atom owner);

/// Adds a class name to the element's C entry.
void AddClass(Document& document, NodeId element, Atom className);
/// Takes every occurrence of a class name off the element.
void RemoveClass(Document& document, NodeId element, Atom className);
int32_t ClassCount(Document& document, NodeId element);
/// The class at an index; raises kBadIndex.
Atom ClassAt(Document& document, NodeId element, int32_t index);

/// Text entries of an element, as PDF text strings: "T", "Alt", "ActualText", "E", "Lang".
/// A terminating zero that the caller passes along is not stored; empty text removes the entry.
void SetTextEntry(Document& document, NodeId element, std::string_view key, std::string_view text);
/// The bytes of a text entry; empty when it is absent.
std::string TextEntry(Document& document, NodeId element, std::string_view key);

/// The text without its terminating zero (two zero bytes after a UTF-16 byte-order mark).
std::string_view WithoutTerminator(std::string_view text);

}  // namespace standins::pdflib
