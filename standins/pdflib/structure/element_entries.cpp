#include "standins/pdflib/structure/element_entries.h"

#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/structure/structure_atoms.h"

namespace standins::pdflib {
namespace {

namespace atoms = structure_atoms;

void RequireElement(ObjectStore& objects, NodeId element, const char* where) {
  RequireKind(objects.KindOf(element) == Kind::kDictionary, where);
}

/// Adds a value to an entry that holds one value or an array of them.
void AppendToEntry(ObjectStore& objects, NodeId element, Atom key, NodeId value) {
  const NodeId current = objects.Get(element, key);
  if (current == kNullNode) return objects.Put(element, key, value);
  if (objects.KindOf(current) == Kind::kArray) return objects.Append(current, value);
  const NodeId array = objects.NewArray(2);
  objects.Append(array, current);
  objects.Append(array, value);
  objects.Put(element, key, array);
}

/// The values of an entry that holds one value or an array of them; revision numbers that may
/// follow attribute objects and classes are passed over.
std::vector<NodeId> EntryValues(ObjectStore& objects, NodeId element, Atom key) {
  const NodeId current = objects.Get(element, key);
  if (current == kNullNode) return {};
  if (objects.KindOf(current) != Kind::kArray) return {current};
  std::vector<NodeId> values;
  for (NodeId item : objects.Items(current)) {
    if (objects.KindOf(item) != Kind::kInteger) values.push_back(item);
  }
  return values;
}

bool IsUtf16(std::string_view text) {
  return text.size() >= 2 && static_cast<uint8_t>(text[0]) == 0xFE && static_cast<uint8_t>(text[1]) == 0xFF;
}

}  // namespace

std::string_view WithoutTerminator(std::string_view text) {
  if (IsUtf16(text)) {
    while (text.size() >= 4 && text[text.size() - 1] == '\0' && text[text.size() - 2] == '\0') {
      text.remove_suffix(2);
    }
    return text;
  }
  while (!text.empty() && text.back() == '\0') text.remove_suffix(1);
  return text;
}

NodeId CreateAttributeObject(Document& document, Atom owner) {
  ObjectStore& objects = document.Objects();
  const NodeId attributes = objects.NewDictionary();
  objects.Put(attributes, "O", objects.NewNameAtom(owner));
  return attributes;
}

void AddAttributeObject(Document& document, NodeId element, NodeId attributes) {
  ObjectStore& objects = document.Objects();
  RequireElement(objects, element, "add attribute object");
  if (objects.KindOf(attributes) == Kind::kArray) {
    const PackedVector<NodeId> items = objects.Items(attributes);
    for (NodeId item : items) AddAttributeObject(document, element, item);
    return;
  }
  RequireKind(objects.KindOf(attributes) == Kind::kDictionary || objects.KindOf(attributes) == Kind::kStream,
              "add attribute object: dictionary expected");
  AppendToEntry(objects, element, atoms::kAttributes, attributes);
}

int32_t AttributeObjectCount(Document& document, NodeId element) {
  RequireElement(document.Objects(), element, "attribute count");
  return static_cast<int32_t>(EntryValues(document.Objects(), element, atoms::kAttributes).size());
}

NodeId AttributeObjectAt(Document& document, NodeId element, int32_t index) {
  const auto values = EntryValues(document.Objects(), element, atoms::kAttributes);
  if (index < 0 || static_cast<size_t>(index) >= values.size())
    Raise(ErrorCode::kBadIndex, "attribute object");
  return values[static_cast<size_t>(index)];
}

void RemoveAttributeObjects(Document& document, NodeId element, Atom owner) {
  ObjectStore& objects = document.Objects();
  RequireElement(objects, element, "remove attribute objects");
  std::vector<NodeId> kept;
  for (NodeId value : EntryValues(objects, element, atoms::kAttributes)) {
    if (objects.NameAt(value, "O") != owner) kept.push_back(value);
  }
  objects.Remove(element, atoms::kAttributes);
  for (NodeId value : kept) AppendToEntry(objects, element, atoms::kAttributes, value);
}

void AddClass(Document& document, NodeId element, Atom className) {
  ObjectStore& objects = document.Objects();
  RequireElement(objects, element, "add class");
  AppendToEntry(objects, element, atoms::kClasses, objects.NewNameAtom(className));
}

void RemoveClass(Document& document, NodeId element, Atom className) {
  ObjectStore& objects = document.Objects();
  RequireElement(objects, element, "remove class");
  std::vector<NodeId> kept;
  for (NodeId value : EntryValues(objects, element, atoms::kClasses)) {
    if (objects.KindOf(value) != Kind::kName || objects.NameOf(value) != className) kept.push_back(value);
  }
  objects.Remove(element, atoms::kClasses);
  for (NodeId value : kept) AppendToEntry(objects, element, atoms::kClasses, value);
}

int32_t ClassCount(Document& document, NodeId element) {
  RequireElement(document.Objects(), element, "class count");
  return static_cast<int32_t>(EntryValues(document.Objects(), element, atoms::kClasses).size());
}

Atom ClassAt(Document& document, NodeId element, int32_t index) {
  ObjectStore& objects = document.Objects();
  const auto values = EntryValues(objects, element, atoms::kClasses);
  if (index < 0 || static_cast<size_t>(index) >= values.size()) Raise(ErrorCode::kBadIndex, "class at index");
  return objects.NameOf(values[static_cast<size_t>(index)]);
}

void SetTextEntry(Document& document, NodeId element, std::string_view key, std::string_view text) {
  ObjectStore& objects = document.Objects();
  RequireElement(objects, element, "set text entry");
  const std::string_view stored = WithoutTerminator(text);
  if (stored.empty()) return objects.Remove(element, AtomOf(key));
  objects.Put(element, key, objects.NewString(stored));
}

std::string TextEntry(Document& document, NodeId element, std::string_view key) {
  ObjectStore& objects = document.Objects();
  RequireElement(objects, element, "text entry");
  const NodeId value = objects.Get(element, key);
  return objects.KindOf(value) == Kind::kString ? objects.StringOf(value) : std::string();
}

}  // namespace standins::pdflib
