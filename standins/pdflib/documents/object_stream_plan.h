// Which objects go into which object stream, decided before anything is written, as qpdf's
// writer decided it: the objects that may be compressed, in the order a depth-first walk from
// the trailer meets them, cut into streams of at most a hundred of nearly equal size; inside a
// stream, objects keep the order in which the trailer's breadth-first walk first met them. The
// numbers that the file gives its objects follow from this plan, and readers show them.
#pragma once

#include <cstdint>
#include <vector>

#include "standins/pdflib/objects/object_store.h"

namespace standins::pdflib {

/// The object streams of one file.
class ObjectStreamPlan {
 public:
  /// Plans the streams for everything that `trailer` reaches.
  ObjectStreamPlan(const ObjectStore& store, NodeId trailer);

  /// The stream that holds `node`, or kNone.
  static constexpr int32_t kNone = -1;
  int32_t StreamOf(NodeId node) const { return streamOf_[node]; }
  /// The objects of one stream, in their order inside it.
  const std::vector<NodeId>& Members(int32_t stream) const { return members_[static_cast<size_t>(stream)]; }
  size_t StreamCount() const { return members_.size(); }

 private:
  std::vector<int32_t> streamOf_;
  std::vector<std::vector<NodeId>> members_;
};

}  // namespace standins::pdflib
