// The nodes of one store in chunks of a fixed size: a node never moves once it is added, and
// finding one by number is two loads, which matters since every object operation does it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

/// Nodes numbered from 0 in the order they were added.
class NodeArena {
 public:
  /// Adds a node and returns its number.
  NodeId Add(Node node);
  size_t Size() const { return size_; }
  /// The node of a number below Size().
  Node& operator[](NodeId id) { return chunks_[id >> kChunkBits][id & kChunkMask]; }
  const Node& operator[](NodeId id) const { return chunks_[id >> kChunkBits][id & kChunkMask]; }

 private:
  /// 1024 nodes to a chunk: tens of KiB, small beside a document and few for the largest.
  static constexpr uint32_t kChunkBits = 10;
  static constexpr uint32_t kChunkSize = 1u << kChunkBits;
  static constexpr uint32_t kChunkMask = kChunkSize - 1;

  std::vector<std::unique_ptr<Node[]>> chunks_;
  size_t size_ = 0;
};

}  // namespace standins::pdflib
