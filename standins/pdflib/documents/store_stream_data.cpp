#include "standins/pdflib/documents/store_stream_data.h"

#include <qpdf/Pipeline.hh>

namespace standins::pdflib {
namespace {

/// qpdf may call again without filtering, so the bytes can be given more than once.
constexpr bool kSupportsRetry = true;

}  // namespace

StoreStreamData::StoreStreamData(ObjectStore& store, NodeId stream)
    : StreamDataProvider(kSupportsRetry), store_(store), stream_(stream) {}

bool StoreStreamData::provideStreamData(QPDFObjGen const&, Pipeline* pipeline, bool, bool) {
  const std::string& data = store_.RawData(stream_);
  pipeline->write(reinterpret_cast<const unsigned char*>(data.data()), data.size());
  pipeline->finish();
  return true;
}

}  // namespace standins::pdflib
