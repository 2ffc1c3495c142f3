// One PDF object in memory: a scalar, a name, a string, an array, a dictionary or a stream.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "standins/pdflib/objects/atoms.h"

namespace standins::pdflib {

/// The index of a node in its document's object store; 0 is the null object of every store.
using NodeId = uint32_t;

/// The null object, present in every store.
inline constexpr NodeId kNullNode = 0;

/// Object kinds, numbered as the object table reports them.
enum class Kind : int32_t {
  kNull = 0,
  kInteger = 1,
  kReal = 2,
  kBoolean = 3,
  kName = 4,
  kString = 5,
  kDictionary = 6,
  kArray = 7,
  kStream = 8,
};

/// A name object: its bytes as an atom, so that names compare by value.
struct NameValue {
  Atom atom = 0;
};

/// A string object: any bytes.
struct StringValue {
  std::string bytes;
};

/// An array: the nodes of its items, in order. A plain vector keeps an erase of one item among
/// 60,000 at a memmove of 240 KB, some microseconds.
struct ArrayValue {
  std::vector<NodeId> items;
  /// Where the last search found its item; the next search starts there and widens, so that
  /// kids taken one by one from any end or place of a long K array are found at once.
  mutable size_t searchHint = 0;
};

/// One key of a dictionary.
struct DictEntry {
  Atom key = 0;
  NodeId value = kNullNode;
};

/// A dictionary, in insertion order; dictionaries are small, so a linear search serves.
struct DictValue {
  std::vector<DictEntry> entries;
};

/// A stream: its dictionary and its data, loaded from the file on first use.
struct StreamValue {
  NodeId dictionary = kNullNode;
  /// The bytes, encoded as the dictionary's /Filter says when `encoded` is true.
  std::string data;
  bool encoded = false;
  /// Reads the encoded bytes from the source file; empty once they are loaded.
  std::function<std::string()> loadRaw;
};

/// One node of an object store.
struct Node {
  std::variant<std::monostate, int64_t, double, bool, NameValue, StringValue, DictValue, ArrayValue,
               std::unique_ptr<StreamValue>>
      value;
  /// Non-zero for an indirect object: its number in this document.
  uint32_t objectNumber = 0;

  /// The kind of the value.
  Kind GetKind() const;
};

}  // namespace standins::pdflib
