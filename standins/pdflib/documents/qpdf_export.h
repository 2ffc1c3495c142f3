// Copies a document's store into a qpdf document, for qpdf to decode or draw: only what the
// trailer reaches.
#pragma once

#include "standins/pdflib/documents/qpdf_headers.h"

#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

#include "standins/pdflib/documents/qpdf_scalars.h"
#include "standins/pdflib/objects/object_store.h"

namespace standins::pdflib {

/// Builds qpdf objects from nodes; streams read their data from the store, which must outlive the
/// target's writes. Objects that nothing reaches from the trailer, such as
/// removed structure elements, are never visited and so never reach the copy.
class QpdfExport {
 public:
  QpdfExport(ObjectStore& store, QPDF& target) : store_(store), target_(target) {}

  /// Replaces the target's trailer entries by those of the document's trailer.
  void ExportTrailer(NodeId trailer);
  /// A copy of one object and all it reaches, e.g. a stream's filter parameters.
  QPDFObjectHandle ExportValue(NodeId node);

 private:
  QPDFObjectHandle Export(NodeId node, int depth);
  QPDFObjectHandle Reference(NodeId node);
  QPDFObjectHandle Convert(NodeId node, int depth);
  QPDFObjectHandle ConvertArray(NodeId node, int depth);
  QPDFObjectHandle ConvertDictionary(NodeId node, int depth);
  /// A stream whose data qpdf reads from the store when it needs it.
  QPDFObjectHandle NewStream(NodeId node);
  void FillStreamDictionary(NodeId node, QPDFObjectHandle stream);
  void Drain();

  ObjectStore& store_;
  QPDF& target_;
  QpdfScalars scalars_;
  std::unordered_map<NodeId, QPDFObjectHandle> indirect_;
  std::deque<NodeId> pending_;
};

}  // namespace standins::pdflib
