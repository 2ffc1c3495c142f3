#include "standins/pdflib/objects/object_store.h"

#include <algorithm>

#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {
namespace {

template <typename T>
Node NodeOf(T value) {
  Node node;
  node.value = std::move(value);
  return node;
}

bool IsStream(const Node& node) { return node.GetKind() == Kind::kStream; }

}  // namespace

ObjectStore::ObjectStore() { nodes_.Add(Node{}); }

NodeId ObjectStore::Add(Node node) { return nodes_.Add(std::move(node)); }

void ObjectStore::RaiseUnknownObject() { Raise(ErrorCode::kBadArgument, "object: unknown object"); }

NodeId ObjectStore::NewInteger(int64_t value) { return Add(NodeOf(value)); }
NodeId ObjectStore::NewReal(double value) { return Add(NodeOf(value)); }
NodeId ObjectStore::NewBoolean(bool value) { return Add(NodeOf(value)); }
NodeId ObjectStore::NewName(std::string_view bytes) { return Add(NodeOf(NameValue{AtomOf(bytes)})); }
NodeId ObjectStore::NewNameAtom(Atom atom) {
  AtomText(atom);  // raises for a number that is no atom
  return Add(NodeOf(NameValue{atom}));
}
NodeId ObjectStore::SharedName(std::string_view bytes) {
  const Atom atom = AtomOf(bytes);
  if (const auto found = sharedNames_.find(atom); found != sharedNames_.end()) return found->second;
  const NodeId name = NewNameAtom(atom);
  sharedNames_.emplace(atom, name);
  return name;
}
NodeId ObjectStore::NewString(std::string_view bytes) { return Add(NodeOf(StringValue(std::string(bytes)))); }
NodeId ObjectStore::NewArray(size_t reserve) {
  ArrayValue array;
  array.items.reserve(reserve);
  return Add(NodeOf(std::move(array)));
}
NodeId ObjectStore::NewDictionary() { return Add(NodeOf(DictValue{})); }

NodeId ObjectStore::NewStream(std::string data) {
  auto stream = std::make_unique<StreamValue>();
  stream->dictionary = NewDictionary();
  stream->data = std::move(data);
  return Add(NodeOf(std::move(stream)));
}

void ObjectStore::MakeIndirect(NodeId id) {
  if (id == kNullNode) Raise(ErrorCode::kBadArgument, "object: the null object cannot be indirect");
  At(id);  // raises for an unknown node
  if (nodes_.ObjectNumber(id) == 0) nodes_.SetObjectNumber(id, nextObjectNumber_++);
}

int64_t ObjectStore::IntegerOf(NodeId id) const {
  const Node& node = At(id);
  if (const auto* integer = std::get_if<int64_t>(&node.value)) return *integer;
  if (const auto* real = std::get_if<double>(&node.value)) return static_cast<int64_t>(*real);
  Raise(ErrorCode::kWrongType, "object: integer expected");
}

double ObjectStore::NumberOf(NodeId id) const {
  const Node& node = At(id);
  if (const auto* integer = std::get_if<int64_t>(&node.value)) return static_cast<double>(*integer);
  if (const auto* real = std::get_if<double>(&node.value)) return *real;
  Raise(ErrorCode::kWrongType, "object: number expected");
}

bool ObjectStore::BooleanOf(NodeId id) const {
  const auto* value = std::get_if<bool>(&At(id).value);
  RequireKind(value != nullptr, "object: boolean expected");
  return *value;
}

Atom ObjectStore::NameOf(NodeId id) const {
  const auto* value = std::get_if<NameValue>(&At(id).value);
  RequireKind(value != nullptr, "object: name expected");
  return value->atom;
}

const std::string& ObjectStore::StringOf(NodeId id) const {
  const auto* value = std::get_if<StringValue>(&At(id).value);
  RequireKind(value != nullptr, "object: string expected");
  return value->Bytes();
}

DictValue& ObjectStore::Dict(NodeId dict) {
  Node& node = At(dict);
  if (auto* value = std::get_if<DictValue>(&node.value)) return *value;
  RequireKind(IsStream(node), "object: dictionary expected");
  return Dict(std::get<std::unique_ptr<StreamValue>>(node.value)->dictionary);
}

const DictValue& ObjectStore::Dict(NodeId dict) const {
  const Node& node = At(dict);
  if (const auto* value = std::get_if<DictValue>(&node.value)) return *value;
  RequireKind(IsStream(node), "object: dictionary expected");
  return Dict(std::get<std::unique_ptr<StreamValue>>(node.value)->dictionary);
}

NodeId ObjectStore::Get(NodeId dict, Atom key) const {
  // Most lookups are in plain dictionaries; only a stream's goes the way round through Dict.
  const auto* plain = std::get_if<DictValue>(&At(dict).value);
  for (const DictEntry& entry : (plain != nullptr ? *plain : Dict(dict)).entries) {
    if (entry.key == key) return entry.value;
  }
  return kNullNode;
}

void ObjectStore::Put(NodeId dict, Atom key, NodeId value) {
  At(value);
  if (value == kNullNode) return Remove(dict, key);
  DictValue& entries = Dict(dict);
  for (DictEntry& entry : entries.entries) {
    if (entry.key == key) {
      entry.value = value;
      return;
    }
  }
  entries.entries.push_back({key, value});
}

void ObjectStore::Remove(NodeId dict, Atom key) {
  auto& entries = Dict(dict).entries;
  entries.erase(std::remove_if(entries.begin(), entries.end(),
                               [key](const DictEntry& entry) { return entry.key == key; }),
                entries.end());
}

const PackedVector<DictEntry>& ObjectStore::Entries(NodeId dict) const { return Dict(dict).entries; }

Atom ObjectStore::NameAt(NodeId dict, std::string_view key) const {
  const NodeId value = Get(dict, key);
  const auto* name = std::get_if<NameValue>(&At(value).value);
  return name ? name->atom : 0;
}

PackedVector<NodeId>& ObjectStore::Items(NodeId array) {
  auto* value = std::get_if<ArrayValue>(&At(array).value);
  RequireKind(value != nullptr, "object: array expected");
  return value->items;
}

const PackedVector<NodeId>& ObjectStore::Items(NodeId array) const {
  const auto* value = std::get_if<ArrayValue>(&At(array).value);
  RequireKind(value != nullptr, "object: array expected");
  return value->items;
}

size_t ObjectStore::Length(NodeId array) const { return Items(array).size(); }

NodeId ObjectStore::Item(NodeId array, int64_t index) const {
  const auto& items = Items(array);
  if (index < 0) Raise(ErrorCode::kBadIndex, "array: negative index");
  return static_cast<size_t>(index) < items.size() ? items[static_cast<size_t>(index)] : kNullNode;
}

void ObjectStore::PutItem(NodeId array, int64_t index, NodeId value) {
  At(value);
  auto& items = Items(array);
  if (index < 0) Raise(ErrorCode::kBadIndex, "array: negative index");
  const auto position = static_cast<size_t>(index);
  if (position >= items.size()) items.resize(position + 1, kNullNode);
  items[position] = value;
}

void ObjectStore::InsertItem(NodeId array, int64_t index, NodeId value) {
  At(value);
  auto& items = Items(array);
  if (index < 0) Raise(ErrorCode::kBadIndex, "array: negative index");
  const auto position = std::min(static_cast<size_t>(index), items.size());
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(position), value);
}

void ObjectStore::RemoveItem(NodeId array, int64_t index) {
  auto& items = Items(array);
  if (index < 0 || static_cast<size_t>(index) >= items.size()) Raise(ErrorCode::kBadIndex, "array: remove");
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
}

int64_t ObjectStore::FindItem(NodeId array, NodeId value) const {
  const auto* node = std::get_if<ArrayValue>(&At(array).value);
  RequireKind(node != nullptr, "object: array expected");
  const auto& items = node->items;
  const auto count = static_cast<int64_t>(items.size());
  const auto known = searchHints_.find(array);
  const int64_t lastFound = known != searchHints_.end() ? known->second : 0;
  const int64_t hint = std::min<int64_t>(lastFound, count - 1);
  for (int64_t distance = 0; distance <= count; ++distance) {
    const int64_t above = hint + distance;
    const int64_t below = hint - distance;
    if (above >= count && below < 0) break;
    for (int64_t index : {above, below}) {
      if (index >= 0 && index < count && items[static_cast<size_t>(index)] == value) {
        searchHints_[array] = static_cast<uint32_t>(index);
        return index;
      }
    }
  }
  return -1;
}

StreamValue& ObjectStore::Stream(NodeId stream) {
  auto* value = std::get_if<std::unique_ptr<StreamValue>>(&At(stream).value);
  RequireKind(value != nullptr, "object: stream expected");
  return **value;
}

const std::string& ObjectStore::RawData(NodeId stream) {
  StreamValue& value = Stream(stream);
  if (value.loadRaw) {
    value.data = value.loadRaw();
    value.loadRaw = nullptr;
  }
  return value.data;
}

void ObjectStore::SetData(NodeId stream, std::string data) {
  StreamValue& value = Stream(stream);
  value.data = std::move(data);
  value.encoded = false;
  value.loadRaw = nullptr;
  Remove(value.dictionary, AtomOf("Filter"));
  Remove(value.dictionary, AtomOf("DecodeParms"));
}

void ObjectStore::SetDeflatedData(NodeId stream, std::string deflated) {
  SetData(stream, std::move(deflated));
  StreamValue& value = Stream(stream);
  value.encoded = true;
  Put(value.dictionary, AtomOf("Filter"), NewName("FlateDecode"));
}

bool ObjectStore::Equal(NodeId a, NodeId b) const {
  if (a == b) return true;
  const Node& left = At(a);
  const Node& right = At(b);
  if (nodes_.ObjectNumber(a) != 0 || nodes_.ObjectNumber(b) != 0) return false;
  if (left.value.index() != right.value.index()) return false;
  switch (left.GetKind()) {
    case Kind::kNull:
      return true;
    case Kind::kInteger:
      return std::get<int64_t>(left.value) == std::get<int64_t>(right.value);
    case Kind::kReal:
      return std::get<double>(left.value) == std::get<double>(right.value);
    case Kind::kBoolean:
      return std::get<bool>(left.value) == std::get<bool>(right.value);
    case Kind::kName:
      return std::get<NameValue>(left.value).atom == std::get<NameValue>(right.value).atom;
    case Kind::kString:
      return StringOf(a) == StringOf(b);
    default:
      return false;  // containers are equal only to themselves
  }
}

}  // namespace standins::pdflib
