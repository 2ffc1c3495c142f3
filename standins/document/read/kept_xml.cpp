#include "standins/document/read/kept_xml.h"

#include <iterator>
#include <string_view>

#include "standins/document/package/xml_part.h"

namespace standins::document {
namespace {

/// The root's child whose content the model reads; the rest of the root is kept as it was.
constexpr std::string_view kBody = "w:body";
/// The top-level element that holds the copies; it comes after the root, so it is never read as one.
constexpr char kShelf[] = "kept";

bool IsBody(const pugi::xml_node& node) {
  return node.type() == pugi::node_element && std::string_view(node.name()) == kBody;
}

/// The place of `node` among its parent's children, counting every kind of node.
size_t PlaceOf(const pugi::xml_node& node) {
  size_t place = 0;
  for (pugi::xml_node sibling = node.previous_sibling(); sibling; sibling = sibling.previous_sibling())
    ++place;
  return place;
}

/// Marks in the text that tells elements apart; no XML name or text holds them.
constexpr char kEnd = '\0';
constexpr char kOpen = '\1';
constexpr char kClose = '\2';

/// Appends to `key` what tells the node apart: its kind, name, attributes and value, then its children.
void AppendKey(const pugi::xml_node& node, std::string& key) {
  key += kOpen;
  key += static_cast<char>('0' + node.type());
  key.append(node.name()) += kEnd;
  for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
       attribute = attribute.next_attribute()) {
    key.append(attribute.name()) += kEnd;
    key.append(attribute.value()) += kEnd;
  }
  key.append(node.value()) += kEnd;
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) AppendKey(child, key);
  key += kClose;
}

/// An element with neither attributes nor content, told apart by its name alone.
bool IsBare(const pugi::xml_node& element) { return !element.first_attribute() && !element.first_child(); }

pugi::xml_node ChildAt(const pugi::xml_node& parent, size_t place) {
  auto child = parent.children().begin();
  std::advance(child, place);
  return *child;
}

}  // namespace

KeptXml::KeptXml(const pugi::xml_document& source)
    : source_(&source), tree_(std::make_unique<pugi::xml_document>()) {
  const pugi::xml_node root = source.document_element();
  pugi::xml_node copy = AppendShallowCopy(*tree_, root);
  Remember(root, copy, false);
  for (const pugi::xml_node& child : root.children()) {
    if (IsBody(child)) {
      Remember(child, AppendShallowCopy(copy, child), false);
    } else {
      Remember(child, copy.append_copy(child), true);
    }
  }
  shelf_ = tree_->append_child(kShelf);
}

KeptXml& KeptXml::InPlace() {
  static KeptXml none;
  return none;
}

RawXml KeptXml::Whole(const pugi::xml_node& element) {
  if (!element) return {};
  if (!Owns(element)) return RawXml(element.internal_object());
  if (const auto found = copies_.find(element.internal_object()); found != copies_.end()) {
    return RawXml((found->second.whole ? found->second : MakeWhole(element, found->second)).node);
  }
  if (const Copy* inside = InsideWhole(element)) return RawXml(inside->node);
  return RawXml(CopyUnder(shelf_, element).node);
}

RawXml KeptXml::WholeInParent(const pugi::xml_node& element) {
  if (!element) return {};
  if (!Owns(element)) return RawXml(element.internal_object());
  if (copies_.contains(element.internal_object())) return Whole(element);
  if (const Copy* inside = InsideWhole(element)) return RawXml(inside->node);
  const Copy& parent = OutlineCopy(element.parent());
  return RawXml(CopyUnder(pugi::xml_node(parent.node), element).node);
}

RawXml KeptXml::Value(const pugi::xml_node& element) {
  if (!element) return {};
  if (!Owns(element)) return RawXml(element.internal_object());
  if (IsBare(element)) return RawXml(BareValue(element));
  key_.clear();
  AppendKey(element, key_);
  const auto [found, added] = values_.try_emplace(key_);
  if (added) found->second = shelf_.append_copy(element).internal_object();
  return RawXml(found->second);
}

/// Most properties a long document repeats set nothing; a few names cover them all.
pugi::xml_node_struct* KeptXml::BareValue(const pugi::xml_node& element) {
  const std::string_view name = element.name();
  for (const auto& [bareName, copy] : bare_) {
    if (bareName == name) return copy;
  }
  return bare_.emplace_back(std::string(name), shelf_.append_copy(element).internal_object()).second;
}

RawXml KeptXml::Outline(const pugi::xml_node& element) {
  if (!element) return {};
  if (!Owns(element)) return RawXml(element.internal_object());
  return RawXml(OutlineCopy(element).node);
}

std::unique_ptr<pugi::xml_document> KeptXml::Release() {
  source_ = nullptr;
  copies_ = {};
  values_ = {};
  bare_ = {};
  key_ = {};
  return std::move(tree_);
}

bool KeptXml::Owns(const pugi::xml_node& element) const {
  return source_ != nullptr && element.root() == *source_;
}

/// Walks up to the nearest ancestor that has a copy; only a whole one holds the element.
const KeptXml::Copy* KeptXml::InsideWhole(const pugi::xml_node& element) {
  for (pugi::xml_node ancestor = element.parent(); ancestor; ancestor = ancestor.parent()) {
    const auto found = copies_.find(ancestor.internal_object());
    if (found == copies_.end()) continue;
    if (!found->second.whole) return nullptr;
    return &CopyInside(element);
  }
  return nullptr;
}

/// The copy of an element below a whole copy of an ancestor, found by the places of the element and
/// of its ancestors below that one; each is remembered on the way down.
const KeptXml::Copy& KeptXml::CopyInside(const pugi::xml_node& element) {
  const pugi::xml_node parent = element.parent();
  const auto found = copies_.find(parent.internal_object());
  const Copy& parentCopy = found != copies_.end() ? found->second : CopyInside(parent);
  return Remember(element, ChildAt(pugi::xml_node(parentCopy.node), PlaceOf(element)), true);
}

const KeptXml::Copy& KeptXml::CopyUnder(pugi::xml_node parent, const pugi::xml_node& element) {
  return Remember(element, parent.append_copy(element), true);
}

/// Fills an outline with the rest of the element, in the element's order: children kept under it
/// before move into their places (their handles stay valid), the others are copied.
const KeptXml::Copy& KeptXml::MakeWhole(const pugi::xml_node& element, Copy& copy) {
  pugi::xml_node into(copy.node);
  for (const pugi::xml_node& child : element.children()) {
    const auto found = copies_.find(child.internal_object());
    if (found == copies_.end() || pugi::xml_node(found->second.node).parent() != into) {
      into.append_copy(child);
      continue;
    }
    into.append_move(pugi::xml_node(found->second.node));
    if (!found->second.whole) MakeWhole(child, found->second);
  }
  copy.whole = true;
  return copy;
}

const KeptXml::Copy& KeptXml::OutlineCopy(const pugi::xml_node& element) {
  if (const auto found = copies_.find(element.internal_object()); found != copies_.end())
    return found->second;
  if (const Copy* inside = InsideWhole(element)) return *inside;
  return Remember(element, AppendShallowCopy(shelf_, element), false);
}

KeptXml::Copy& KeptXml::Remember(const pugi::xml_node& element, pugi::xml_node copy, bool whole) {
  return copies_[element.internal_object()] = Copy{copy.internal_object(), whole};
}

}  // namespace standins::document
