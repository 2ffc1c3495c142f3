// Stream data that qpdf reads from a document's store while it writes, so that no second copy
// of every stream is made for the save.
#pragma once

#include "standins/pdflib/documents/qpdf_headers.h"

#include "standins/pdflib/objects/object_store.h"

namespace standins::pdflib {

/// Hands one stream's bytes, as the store holds them, to qpdf's writer each time it asks. The
/// store must outlive the writes of the qpdf document the stream belongs to.
class StoreStreamData : public QPDFObjectHandle::StreamDataProvider {
 public:
  StoreStreamData(ObjectStore& store, NodeId stream);

  using StreamDataProvider::provideStreamData;
  /// Writes the bytes into `pipeline`; qpdf asks again, unfiltered, when its filtering failed.
  bool provideStreamData(QPDFObjGen const& og, Pipeline* pipeline, bool suppressWarnings,
                         bool willRetry) override;

 private:
  ObjectStore& store_;
  NodeId stream_;
};

}  // namespace standins::pdflib
