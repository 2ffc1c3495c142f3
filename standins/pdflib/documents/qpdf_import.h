// Copies the objects of a parsed file into a document's store.
#pragma once

#include "standins/pdflib/documents/qpdf_headers.h"

#include <deque>
#include <map>

#include "standins/pdflib/objects/object_store.h"

namespace standins::pdflib {

/// Brings qpdf objects into a store: each indirect object once, direct objects as new nodes;
/// stream data stays in the file until it is read. Indirect objects are filled from a work list,
/// so long chains (outlines, structure) need no deep recursion.
class QpdfImport {
 public:
  explicit QpdfImport(ObjectStore& store) : store_(store) {}

  /// The node of an object, imported with everything it reaches.
  NodeId Import(QPDFObjectHandle object);

 private:
  NodeId Reference(QPDFObjectHandle object);
  NodeId Direct(QPDFObjectHandle object, int depth);
  Node Convert(QPDFObjectHandle object, int depth);
  void Drain();

  ObjectStore& store_;
  std::map<QPDFObjGen, NodeId> indirect_;
  std::deque<std::pair<QPDFObjectHandle, NodeId>> pending_;
};

}  // namespace standins::pdflib
