// One property value of a dynamic-view style, in twelve bytes: what it is, and its object, text
// or length.
#pragma once

#include <bit>
#include <cstdint>

#include "standins/pdflib/dynamic/text_pool.h"
#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

/// A property value: a PDF object, a text of the store's pool, or a length in a unit of the
/// style tables. The number of a length comes in as a float and is kept as one.
class StyleValue {
 public:
  enum class Kind : uint8_t { kObject, kText, kLength };

  static StyleValue Object(NodeId object) { return {Kind::kObject, object, 0}; }
  static StyleValue Text(TextId text) { return {Kind::kText, text, 0}; }
  static StyleValue Length(float number, int32_t unit) {
    return {Kind::kLength, std::bit_cast<uint32_t>(number), unit};
  }

  Kind kind() const { return kind_; }
  NodeId object() const { return payload_; }
  TextId text() const { return payload_; }
  float number() const { return std::bit_cast<float>(payload_); }
  int32_t unit() const { return unit_; }

 private:
  StyleValue(Kind kind, uint32_t payload, int32_t unit) : kind_(kind), payload_(payload), unit_(unit) {}

  Kind kind_;
  uint32_t payload_;
  int32_t unit_;
};

static_assert(sizeof(NodeId) == sizeof(uint32_t) && sizeof(TextId) == sizeof(uint32_t));

}  // namespace standins::pdflib
