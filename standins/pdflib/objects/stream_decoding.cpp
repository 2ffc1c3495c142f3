/*
 * Decodes stream data by wrapping the bytes in a scratch qpdf document and letting qpdf apply the
 * filters. Both entry points end in Decoded and differ only in how they fetch the encoded bytes:
 * through the store's RawData, or straight from the stream's loader. The scratch document lives
 * for one call, and the result is copied out of it.
 */
#include "standins/pdflib/objects/stream_decoding.h"

#include "standins/pdflib/documents/qpdf_headers.h"

#include "standins/pdflib/documents/qpdf_export.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/objects/object_store.h"

namespace standins::pdflib {
namespace {

// The values belong to the store, so each is exported into the scratch document before it is put
// there. An absent key is skipped.
void CopyFilterKeys(ObjectStore& objects, NodeId stream, QPDF& scratch, QPDFObjectHandle target) {
  QpdfExport exporter(objects, scratch);
  for (const char* key : {"Filter", "DecodeParms"}) {
    const NodeId value = objects.Get(stream, key);
    if (value != kNullNode) target.getDict().replaceKey(std::string("/") + key, exporter.ExportValue(value));
  }
}

std::string Decoded(ObjectStore& objects, NodeId stream, const std::string& raw) {
  // A stream not marked as encoded already holds plain bytes, even if its dictionary names a
  // filter.
  if (!objects.Stream(stream).encoded || objects.Get(stream, "Filter") == kNullNode) return raw;
  QPDF scratch;
  scratch.setSuppressWarnings(true);
  scratch.emptyPDF();
  QPDFObjectHandle copy = QPDFObjectHandle::newStream(&scratch, raw);
  CopyFilterKeys(objects, stream, scratch, copy);
  try {
    auto buffer = copy.getStreamData(qpdf_dl_generalized);
    return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
  } catch (const std::exception& failure) {
    Raise(ErrorCode::kDamagedFile, std::string("stream data: ") + failure.what());
  }
}

}  // namespace

std::string DecodedData(ObjectStore& objects, NodeId stream) {
  return Decoded(objects, stream, objects.RawData(stream));
}

std::string DecodedDataReadOnce(ObjectStore& objects, NodeId stream) {
  const StreamValue& value = objects.Stream(stream);
  // Without a loader there is nothing to read from the file, so the bytes come from the store.
  if (!value.loadRaw) return DecodedData(objects, stream);
  return Decoded(objects, stream, value.loadRaw());
}

}  // namespace standins::pdflib
