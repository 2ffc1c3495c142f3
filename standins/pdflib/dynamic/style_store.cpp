/*
 * Collects the styles of each document while it is being built and writes them into its structure
 * elements at the end. Callers make a style, fill it by number and attach that number to elements.
 * Finish then turns the attached styles into attribute objects and releases them. Texts go through
 * one pool per store, so styles hold text numbers that mean something only in that store and only
 * until the release.
 */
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

// Stores are keyed by the document's serial number. The map is never deleted, so it stays usable
// while other static objects are destroyed at exit.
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
    // Any code other than 1, 2 and 4 is written as points.
    default:
      return "pt";
  }
}

/// A length as CSS text.
std::string LengthText(const StyleValue& value) {
  return NumberText(value.number()) + UnitText(value.unit());
}

}  // namespace

StyleStore& StyleStore::Of(const Document& document) {
  // The map holds pointers, so a returned store keeps its address when stores for other documents
  // are added.
  auto& store = Stores()[document.Serial()];
  if (!store) store = std::make_unique<StyleStore>();
  return *store;
}

uint32_t StyleStore::NewStyle() {
  styles_.emplace_back();
  return released_ + static_cast<uint32_t>(styles_.size());
}

// The copy is independent of its source: later changes to one do not reach the other. An unknown
// number raises before anything is added.
uint32_t StyleStore::CopyStyle(uint32_t style) {
  Style copy = At(style);
  styles_.push_back(std::move(copy));
  return released_ + static_cast<uint32_t>(styles_.size());
}

Style& StyleStore::At(uint32_t style) {
  return const_cast<Style&>(static_cast<const StyleStore&>(*this).At(style));
}

const Style& StyleStore::At(uint32_t style) const {
  // The first test also refuses 0 and keeps the unsigned subtraction from wrapping. With 3
  // released and 2 live styles, only 4 and 5 pass, and 4 is at index 0.
  if (style <= released_ || style - released_ > styles_.size())
    Raise(ErrorCode::kBadArgument, "unknown style");
  return styles_[style - released_ - 1];
}

void StyleStore::SetProperty(uint32_t style, Atom property, StyleValue value) {
  At(style).properties.Set(property, value);
}

const StyleValue* StyleStore::Property(uint32_t style, Atom property) const {
  return At(style).properties.Find(property);
}

void StyleStore::SetQueryText(uint32_t style, int32_t code, std::string_view text) {
  Style& target = At(style);
  const TextId id = texts_.Intern(text);
  if (code == pdf::kQueryTextDecoration)
    target.properties.Set(AtomOf(kTextDecorationProperty), StyleValue::Text(id));
  target.queries.Set(code, id);
}

const char* StyleStore::QueryText(uint32_t style, int32_t code) const {
  const TextId* found = At(style).queries.Find(code);
  // The pointer leads into the text pool, so it ends with the pool when Finish releases the
  // styles.
  return found == nullptr ? nullptr : texts_.Text(*found).c_str();
}

void StyleStore::Attach(NodeId element, uint32_t style) {
  // Called only for its check, so that an unknown number raises here and not later in Finish. The
  // element keeps the number, not a copy, so later changes to the style still reach it.
  At(style);
  attached_[element] = style;
}

std::optional<uint32_t> StyleStore::StyleOf(NodeId element) const {
  const auto found = attached_.find(element);
  if (found == attached_.end()) return std::nullopt;
  return found->second;
}

// Only the style link goes; the element's flags and note registrations stay. Nothing happens when
// no style was attached.
void StyleStore::Drop(NodeId element) { attached_.erase(element); }

/// The value as the attribute object holds it: lengths and texts as CSS text.
NodeId StyleStore::ValueNode(Document& document, const StyleValue& value) const {
  ObjectStore& objects = document.Objects();
  switch (value.kind()) {
    case StyleValue::Kind::kObject:
      return value.object();
    case StyleValue::Kind::kLength:
      return objects.NewString(LengthText(value));
    case StyleValue::Kind::kText:
      return objects.NewString(texts_.Text(value.text()));
  }
  return kNullNode;
}

/// A key that equal styles share: each property's name and value as text.
std::string StyleStore::StyleKey(const Document& document, const Style& style) const {
  std::string key;
  for (const auto& [property, value] : style.properties) {
    key += AtomText(property) + "=";
    if (value.kind() == StyleValue::Kind::kObject)
      key += ObjectText(document.Objects(), value.object());
    else if (value.kind() == StyleValue::Kind::kLength)
      key += LengthText(value);
    else
      key += "(" + texts_.Text(value.text()) + ")";
    key += ";";
  }
  return key;
}

void StyleStore::Finish(Document& document) {
  ObjectStore& objects = document.Objects();
  const Atom owner = AtomOf(kStyleOwner);
  std::map<std::string, NodeId> shared;
  for (const auto& [element, id] : attached_) {
    const Style& style = At(id);
    // Elements that are no longer dictionaries and styles without properties are passed over; a
    // style that has only query answers writes nothing.
    if (objects.KindOf(element) != Kind::kDictionary || style.properties.empty()) continue;
    // One lookup both finds an earlier object for an equal style and reserves the place for a new
    // one.
    auto [found, made] = shared.try_emplace(StyleKey(document, style), kNullNode);
    if (made) {
      found->second = CreateAttributeObject(document, owner);
      // Several elements can refer to this one object, which needs it to be indirect.
      objects.MakeIndirect(found->second);
      for (const auto& [property, value] : style.properties)
        objects.Put(found->second, property, ValueNode(document, value));
    }
    // Old objects of this owner go first, or they would stand beside the new one.
    RemoveAttributeObjects(document, element, owner);
    AddAttributeObject(document, element, found->second);
  }
  // This must come last, since the loop reads the styles and their texts.
  ReleaseStyles();
}

void StyleStore::ReleaseStyles() {
  // The count moves on before the styles are cleared, so old numbers are refused and never reused:
  // after three styles the next one is 4.
  released_ += static_cast<uint32_t>(styles_.size());
  styles_ = {};
  texts_ = {};
  attached_ = {};
}

}  // namespace standins::pdflib
