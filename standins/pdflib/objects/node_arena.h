// The nodes of one store in chunks of a fixed size: a node never moves once it is added, and
// finding one by number is two loads, which matters since every object operation does it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

/// Nodes numbered from 0 in the order they were added, each with its object number (0 for a
/// direct object) in a table of its own: few nodes are indirect, and a number beside each node
/// would pad it by a word.
class NodeArena {
 public:
  /// Adds a direct node and returns its number.
  NodeId Add(Node node);
  size_t Size() const { return size_; }
  /// The node of a number below Size().
  Node& operator[](NodeId id) { return chunks_[id >> kChunkBits].nodes[id & kChunkMask]; }
  const Node& operator[](NodeId id) const { return chunks_[id >> kChunkBits].nodes[id & kChunkMask]; }
  /// The object number of a node below Size(); replacing the node keeps it.
  uint32_t ObjectNumber(NodeId id) const { return chunks_[id >> kChunkBits].objectNumbers[id & kChunkMask]; }
  void SetObjectNumber(NodeId id, uint32_t number) {
    chunks_[id >> kChunkBits].objectNumbers[id & kChunkMask] = number;
  }

 private:
  /// 1024 nodes to a chunk: tens of KiB, small beside a document and few for the largest.
  static constexpr uint32_t kChunkBits = 10;
  static constexpr uint32_t kChunkSize = 1u << kChunkBits;
  static constexpr uint32_t kChunkMask = kChunkSize - 1;

  struct Chunk {
    std::unique_ptr<Node[]> nodes = std::make_unique<Node[]>(kChunkSize);
    std::unique_ptr<uint32_t[]> objectNumbers = std::make_unique<uint32_t[]>(kChunkSize);
  };

  std::vector<Chunk> chunks_;
  size_t size_ = 0;
};

}  // namespace standins::pdflib
