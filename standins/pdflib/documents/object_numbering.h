// The object numbers of a file being written: each object the writer meets gets the next
// number and joins the queue of objects still to write, so objects are numbered in the order
// the trailer reaches them, as qpdf's writer numbered them, and only what it reaches is written.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

/// Numbers handed out for one file; object 0 is the head of the free list and never given out.
class ObjectNumbering {
 public:
  /// `nodeCount` is the store's size, so that every node has a slot.
  explicit ObjectNumbering(size_t nodeCount);

  /// The number of an object that the file refers to; the first call gives it one and queues it.
  uint32_t NumberOf(NodeId node);
  /// A number for an object that the writer makes itself, such as an object stream.
  uint32_t NewNumber() { return next_++; }
  /// Takes the next queued object, in the order of their numbers; false when none is left.
  bool TakeNext(NodeId& node);
  /// The number of entries the cross-reference needs: every number given out, and object 0.
  uint32_t Size() const { return next_; }

 private:
  std::vector<uint32_t> numbers_;
  std::deque<NodeId> queued_;
  uint32_t next_ = 1;
};

}  // namespace standins::pdflib
