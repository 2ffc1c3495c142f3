#include "standins/pdflib/dynamic/style_store.h"

#include <memory>
#include <utility>

#include "platform/pdf/ft_doc_creation_private.h"

#include "standins/pdflib/content/content_syntax.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/structure/element_entries.h"

namespace standins::pdflib {
namespace {

/// The property that the query code of the text decoration stands for.
constexpr const char* kTextDecorationProperty = "text-decoration";

std::map<uint32_t, std::unique_ptr<StyleStore>>& Stores() {
  static auto* stores = new std::map<uint32_t, std::unique_ptr<StyleStore>>;
  return *stores;
}

/// CSS units by the style tables' codes.
std::string UnitText(int32_t unit) {
  switch (unit) {
    case 1:
      return "%";
    case 2:
      return "px";
    case 4:
      return "em";
    default:
      return "pt";
  }
}

/// The value as the attribute object holds it: lengths and texts as CSS text.
NodeId ValueNode(ObjectStore& objects, const StyleValue& value) {
  switch (value.kind) {
    case StyleValue::Kind::kObject:
      return value.object;
    case StyleValue::Kind::kLength:
      return objects.NewString(NumberText(value.number) + UnitText(value.unit));
    case StyleValue::Kind::kText:
      return objects.NewString(value.text);
  }
  return kNullNode;
}

/// A key that equal styles share: each property's name and value as text.
std::string StyleKey(const ObjectStore& objects, const Style& style) {
  std::string key;
  for (const auto& [property, value] : style.properties) {
    key += AtomText(property) + "=";
    if (value.kind == StyleValue::Kind::kObject)
      key += ObjectText(objects, value.object);
    else if (value.kind == StyleValue::Kind::kLength)
      key += NumberText(value.number) + UnitText(value.unit);
    else
      key += "(" + value.text + ")";
    key += ";";
  }
  return key;
}

}  // namespace

void Style::SetQueryText(int32_t code, std::string text) {
  if (code == pdf::kQueryTextDecoration)
    properties[AtomOf(kTextDecorationProperty)] = StyleValue{StyleValue::Kind::kText, kNullNode, text};
  queries[code] = std::move(text);
}

StyleStore& StyleStore::Of(const Document& document) {
  auto& store = Stores()[document.Serial()];
  if (!store) store = std::make_unique<StyleStore>();
  return *store;
}

uint32_t StyleStore::NewStyle() {
  styles_[++last_] = Style{};
  return last_;
}

uint32_t StyleStore::CopyStyle(uint32_t style) {
  const Style copy = At(style);
  styles_[++last_] = copy;
  return last_;
}

Style& StyleStore::At(uint32_t style) {
  auto found = styles_.find(style);
  if (found == styles_.end()) Raise(ErrorCode::kBadArgument, "unknown style");
  return found->second;
}

void StyleStore::Attach(NodeId element, uint32_t style) {
  At(style);
  attached_[element] = style;
}

std::optional<uint32_t> StyleStore::StyleOf(NodeId element) const {
  const auto found = attached_.find(element);
  if (found == attached_.end()) return std::nullopt;
  return found->second;
}

void StyleStore::Drop(NodeId element) { attached_.erase(element); }

void StyleStore::Finish(Document& document) {
  ObjectStore& objects = document.Objects();
  const Atom owner = AtomOf(kStyleOwner);
  std::map<std::string, NodeId> shared;
  for (const auto& [element, id] : attached_) {
    const Style& style = At(id);
    if (objects.KindOf(element) != Kind::kDictionary || style.properties.empty()) continue;
    const std::string key = StyleKey(objects, style);
    auto [found, made] = shared.try_emplace(key, kNullNode);
    if (made) {
      found->second = CreateAttributeObject(document, owner);
      objects.MakeIndirect(found->second);
      for (const auto& [property, value] : style.properties)
        objects.Put(found->second, property, ValueNode(objects, value));
    }
    RemoveAttributeObjects(document, element, owner);
    AddAttributeObject(document, element, found->second);
  }
  ReleaseStyles();
}

void StyleStore::ReleaseStyles() {
  styles_ = {};
  attached_ = {};
}

}  // namespace standins::pdflib
