// Copying objects from one document's store into another's.
#pragma once

#include <unordered_map>

#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

class ObjectStore;

/// Copies objects with what they refer to; indirect objects are copied once per copier. Parent
/// links (/Parent, /P) are not followed, so a copied page or element does not drag its tree
/// along; they are left out of the copy.
class ObjectCopier {
 public:
  ObjectCopier(ObjectStore& from, ObjectStore& to) : from_(from), to_(to) {}

  /// The copy of a node.
  NodeId Copy(NodeId node);
  /// Makes `node` copy as `copy` (the null object: it is left out), e.g. a page that is not
  /// copied, so that references to it drag nothing along.
  void Preset(NodeId node, NodeId copy) { copied_[node] = copy; }

 private:
  NodeId CopyValue(NodeId node, int depth);

  ObjectStore& from_;
  ObjectStore& to_;
  std::unordered_map<NodeId, NodeId> copied_;
};

}  // namespace standins::pdflib
