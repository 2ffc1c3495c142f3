// The object numbers of a file being written: each object the writer meets gets the next
// number and joins the queue of objects still to write, so only what the trailer reaches is
// written. An object planned into an object stream brings the whole stream: the stream takes
// the next number and its objects the numbers after it, as qpdf's writer numbered them.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "standins/pdflib/documents/object_stream_plan.h"
#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

/// One object waiting to be written: a node, or a planned object stream.
struct QueuedObject {
  NodeId node = kNullNode;
  int32_t objectStream = ObjectStreamPlan::kNone;
};

/// Numbers handed out for one file; object 0 is the head of the free list and never given out.
class ObjectNumbering {
 public:
  /// `nodeCount` is the store's size, so that every node has a slot; `plan` may be null when
  /// the file has no object streams, and must outlive the numbering.
  ObjectNumbering(size_t nodeCount, const ObjectStreamPlan* plan);

  /// The number of an object that the file refers to; the first call gives it one and queues it.
  uint32_t NumberOf(NodeId node);
  /// The number of a planned object stream, once one of its objects was numbered.
  uint32_t StreamNumber(int32_t stream) const { return streamNumbers_[static_cast<size_t>(stream)]; }
  /// A number for an object that the writer makes itself, such as the cross-reference stream.
  uint32_t NewNumber() { return next_++; }
  /// Takes the next queued object, in the order of their numbers; false when none is left.
  bool TakeNext(QueuedObject& object);
  /// The number of entries the cross-reference needs: every number given out, and object 0.
  uint32_t Size() const { return next_; }

 private:
  void NumberStream(int32_t stream);

  const ObjectStreamPlan* plan_;
  std::vector<uint32_t> numbers_;
  std::vector<uint32_t> streamNumbers_;
  std::deque<QueuedObject> queued_;
  uint32_t next_ = 1;
};

}  // namespace standins::pdflib
