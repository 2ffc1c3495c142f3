// One PDF object in memory: a scalar, a name, a string, an array, a dictionary or a stream.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "standins/pdflib/objects/atoms.h"
#include "standins/pdflib/objects/packed_vector.h"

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

/// A string object: any bytes. They are held behind a pointer, so that a string costs a node
/// no more room than an array or a dictionary does; strings are few beside the other kinds.
class StringValue {
 public:
  explicit StringValue(std::string bytes) : bytes_(std::make_unique<std::string>(std::move(bytes))) {}
  StringValue(const StringValue& other) : StringValue(other.Bytes()) {}
  StringValue(StringValue&&) noexcept = default;
  StringValue& operator=(const StringValue& other) { return *this = StringValue(other); }
  StringValue& operator=(StringValue&&) noexcept = default;

  /// The bytes; empty for a value that was moved from.
  const std::string& Bytes() const;

 private:
  std::unique_ptr<std::string> bytes_;
};

/// An array: the nodes of its items, in order. A flat array keeps an erase of one item among
/// 60,000 at a memmove of 240 KB, some microseconds.
struct ArrayValue {
  PackedVector<NodeId> items;
};

/// One key of a dictionary.
struct DictEntry {
  Atom key = 0;
  NodeId value = kNullNode;
};

/// A dictionary, in insertion order; dictionaries are small, so a linear search serves.
struct DictValue {
  PackedVector<DictEntry> entries;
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

/// One node of an object store. Its object number is kept by the arena beside it, so that a node
/// is the size of its largest value and its kind: 24 bytes.
struct Node {
  std::variant<std::monostate, int64_t, double, bool, NameValue, StringValue, DictValue, ArrayValue,
               std::unique_ptr<StreamValue>>
      value;

  /// The kind of the value: the alternatives are held in the order of Kind, so the kind is the
  /// index. Every object operation asks it, mostly of a node just loaded from memory.
  Kind GetKind() const {
    const size_t index = value.index();
    return index <= static_cast<size_t>(Kind::kStream) ? static_cast<Kind>(index) : Kind::kNull;
  }
};

/// Whether a node keeps values of `Value` at the index of `kind`, as GetKind takes it to.
template <Kind kind, typename Value>
inline constexpr bool kHoldsAt =
    std::is_same_v<std::variant_alternative_t<static_cast<size_t>(kind), decltype(Node::value)>, Value>;
static_assert(sizeof(Node) <= 24, "a store holds hundreds of thousands of nodes");
static_assert(kHoldsAt<Kind::kNull, std::monostate> && kHoldsAt<Kind::kInteger, int64_t> &&
              kHoldsAt<Kind::kReal, double> && kHoldsAt<Kind::kBoolean, bool> &&
              kHoldsAt<Kind::kName, NameValue> && kHoldsAt<Kind::kString, StringValue> &&
              kHoldsAt<Kind::kDictionary, DictValue> && kHoldsAt<Kind::kArray, ArrayValue> &&
              kHoldsAt<Kind::kStream, std::unique_ptr<StreamValue>>);

}  // namespace standins::pdflib
