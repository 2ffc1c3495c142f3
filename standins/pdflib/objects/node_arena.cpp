#include "standins/pdflib/objects/node_arena.h"

namespace standins::pdflib {

NodeId NodeArena::Add(Node node) {
  if (size_ == chunks_.size() * kChunkSize) chunks_.emplace_back();
  const auto id = static_cast<NodeId>(size_);
  (*this)[id] = std::move(node);
  ++size_;
  return id;
}

}  // namespace standins::pdflib
