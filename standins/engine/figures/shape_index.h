// The shapes of a document by the identity that the layout gives them.
#pragma once

#include <cstdint>
#include <unordered_map>

namespace standins::document {
class Document;
class Shape;
}  // namespace standins::document

namespace standins::engine {

/// Shapes, groups' members included, by the layout's identity.
class ShapeIndex {
 public:
  explicit ShapeIndex(const document::Document& document);
  /// The shape of an identity; null when none has it.
  const document::Shape* Find(int32_t id) const;

 private:
  void Add(const document::Shape& shape);

  std::unordered_map<int32_t, const document::Shape*> shapes_;
};

/// The identity that the layout gives a shape.
int32_t LayoutIdOf(const document::Shape& shape);

}  // namespace standins::engine
