#include "standins/engine/figures/shape_index.h"

#include "standins/document/model/document.h"
#include "standins/document/model/shape.h"

namespace standins::engine {

int32_t LayoutIdOf(const document::Shape& shape) { return static_cast<int32_t>(shape.id & 0x7FFFFFFF); }

ShapeIndex::ShapeIndex(const document::Document& document) {
  for (const auto& shape : document.ShapeList()) Add(*shape);
}

void ShapeIndex::Add(const document::Shape& shape) {
  // Files may repeat an identity; the first shape in document order keeps it.
  shapes_.emplace(LayoutIdOf(shape), &shape);
  for (const auto& member : shape.members) Add(*member);
}

const document::Shape* ShapeIndex::Find(int32_t id) const {
  const auto found = shapes_.find(id);
  return found == shapes_.end() ? nullptr : found->second;
}

}  // namespace standins::engine
