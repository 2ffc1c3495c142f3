/*
 * Maps layout identities to shapes by walking the document's shape list once, each group before
 * its members. The index holds plain pointers, so the document's shapes must outlive it.
 */
#include "standins/engine/figures/shape_index.h"

#include "standins/document/model/document.h"
#include "standins/document/model/shape.h"
#include "standins/layout/adapter/shape_reader.h"

namespace standins::engine {

int32_t LayoutIdOf(const document::Shape& shape) { return layout::IdOf(shape); }

ShapeIndex::ShapeIndex(const document::Document& document) {
  for (const auto& shape : document.ShapeList()) Add(*shape);
}

void ShapeIndex::Add(const document::Shape& shape) {
  // When two shapes share an identity, emplace keeps the first.
  shapes_.emplace(LayoutIdOf(shape), &shape);
  for (const auto& member : shape.members) Add(*member);
}

const document::Shape* ShapeIndex::Find(int32_t id) const {
  const auto found = shapes_.find(id);
  return found == shapes_.end() ? nullptr : found->second;
}

}  // namespace standins::engine
