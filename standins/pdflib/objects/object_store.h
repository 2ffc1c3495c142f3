// The objects of one document: an arena of nodes addressed by number, with the operations on
// them. Direct arrays and dictionaries are nodes like any other, so a handle to one stays a live
// reference after it was put into a parent.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "standins/pdflib/objects/node.h"
#include "standins/pdflib/objects/node_arena.h"

namespace standins::pdflib {

/// The nodes of one document and the operations on them. Every operation raises a HostError
/// for a wrong kind of object or an unknown node, and never crashes.
class ObjectStore {
 public:
  ObjectStore();

  /// Adds a node and returns its number.
  NodeId Add(Node node);
  /// The node of a number; raises kBadArgument for a number the store never gave out.
  Node& At(NodeId id) {
    if (id >= nodes_.Size()) RaiseUnknownObject();
    return nodes_[id];
  }
  const Node& At(NodeId id) const {
    if (id >= nodes_.Size()) RaiseUnknownObject();
    return nodes_[id];
  }
  /// The number of nodes, the null object included.
  size_t Size() const { return nodes_.Size(); }

  // Making objects.
  NodeId NewInteger(int64_t value);
  NodeId NewReal(double value);
  NodeId NewBoolean(bool value);
  NodeId NewName(std::string_view bytes);
  NodeId NewNameAtom(Atom atom);
  /// One direct name node per name, for values that are handed out only to be read (the colour
  /// space of a read graphics state): a store that made a node on every read would grow with
  /// each. The node must not be made indirect or destroyed.
  NodeId SharedName(std::string_view bytes);
  NodeId NewString(std::string_view bytes);
  NodeId NewArray(size_t reserve = 0);
  NodeId NewDictionary();
  /// A stream of unencoded bytes with a new dictionary.
  NodeId NewStream(std::string data);
  /// Gives the node an object number, so that it is written as an indirect object.
  void MakeIndirect(NodeId id);
  bool IsIndirect(NodeId id) const {
    At(id);  // raises for an unknown node
    return nodes_.ObjectNumber(id) != 0;
  }

  // Reading scalars; each raises kWrongType for another kind.
  Kind KindOf(NodeId id) const { return At(id).GetKind(); }
  int64_t IntegerOf(NodeId id) const;
  /// An integer or a real, as a double.
  double NumberOf(NodeId id) const;
  bool BooleanOf(NodeId id) const;
  Atom NameOf(NodeId id) const;
  const std::string& StringOf(NodeId id) const;

  // Dictionaries (a stream stands for its dictionary). A missing key gives the null object;
  // putting the null object removes the key, as the file format reads it.
  NodeId Get(NodeId dict, Atom key) const;
  NodeId Get(NodeId dict, std::string_view key) const { return Get(dict, AtomOf(key)); }
  void Put(NodeId dict, Atom key, NodeId value);
  void Put(NodeId dict, std::string_view key, NodeId value) { Put(dict, AtomOf(key), value); }
  void Remove(NodeId dict, Atom key);
  bool Has(NodeId dict, Atom key) const { return Get(dict, key) != kNullNode; }
  const PackedVector<DictEntry>& Entries(NodeId dict) const;
  /// The name value of a key, or 0 when it is absent or no name.
  Atom NameAt(NodeId dict, std::string_view key) const;

  // Arrays. A missing index gives the null object; a put at or past the end extends the array
  // with nulls; a negative index raises kBadIndex.
  size_t Length(NodeId array) const;
  NodeId Item(NodeId array, int64_t index) const;
  void PutItem(NodeId array, int64_t index, NodeId value);
  /// Inserts before `index`; an index past the end appends.
  void InsertItem(NodeId array, int64_t index, NodeId value);
  void RemoveItem(NodeId array, int64_t index);
  void Append(NodeId array, NodeId value) { Items(array).push_back(value); }
  /// The index of an item (by node identity), or -1; searched outward from the last hit.
  int64_t FindItem(NodeId array, NodeId value) const;
  PackedVector<NodeId>& Items(NodeId array);
  const PackedVector<NodeId>& Items(NodeId array) const;

  // Streams.
  StreamValue& Stream(NodeId stream);
  /// The stream's bytes as stored, loading them from the file when needed.
  const std::string& RawData(NodeId stream);
  /// Replaces the data by unencoded bytes and drops the filters.
  void SetData(NodeId stream, std::string data);
  /// Replaces the data by bytes in the zlib form, filtered with /FlateDecode alone.
  void SetDeflatedData(NodeId stream, std::string deflated);

  /// Whether two objects are equal: the same node, or scalars of one kind with equal values.
  bool Equal(NodeId a, NodeId b) const;

 private:
  DictValue& Dict(NodeId dict);
  const DictValue& Dict(NodeId dict) const;
  [[noreturn]] static void RaiseUnknownObject();

  NodeArena nodes_;
  uint32_t nextObjectNumber_ = 1;
  std::unordered_map<Atom, NodeId> sharedNames_;
  /// Per array, where the last search found its item; the next search starts there and widens,
  /// so that kids taken one by one from any end or place of a long K array are found at once.
  /// Kept here rather than in each array, since few arrays are ever searched.
  mutable std::unordered_map<NodeId, uint32_t> searchHints_;
};

}  // namespace standins::pdflib
