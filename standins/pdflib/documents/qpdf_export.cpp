#include "standins/pdflib/documents/qpdf_export.h"

#include "standins/pdflib/documents/store_stream_data.h"
#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {
namespace {

constexpr int kMaxDirectDepth = 256;

/// Trailer keys that the writer makes itself.
bool IsWriterOwnedTrailerKey(const std::string& key) {
  return key == "Size" || key == "Prev" || key == "XRefStm" || key == "Encrypt" || key == "ID";
}

/// Stream keys that the writer makes itself.
bool IsWriterOwnedStreamKey(const std::string& key) { return key == "Length"; }

}  // namespace

void QpdfExport::ExportTrailer(NodeId trailer) {
  // The trailer takes its entries only once every object they reach is filled in: qpdf checks
  // the catalog as soon as /Root is set.
  std::vector<std::pair<std::string, QPDFObjectHandle>> entries;
  for (const DictEntry& entry : store_.Entries(trailer)) {
    const std::string& key = AtomText(entry.key);
    if (!IsWriterOwnedTrailerKey(key))
      entries.emplace_back(scalars_.NameText(entry.key), Export(entry.value, 0));
  }
  Drain();
  QPDFObjectHandle target = target_.getTrailer();
  for (auto& [key, value] : entries) target.replaceKey(key, value);
}

QPDFObjectHandle QpdfExport::ExportValue(NodeId node) {
  QPDFObjectHandle value = Export(node, 0);
  Drain();
  return value;
}

void QpdfExport::Drain() {
  while (!pending_.empty()) {
    const NodeId node = pending_.front();
    pending_.pop_front();
    QPDFObjectHandle object = indirect_.at(node);
    if (object.isStream()) {
      FillStreamDictionary(node, object);
    } else {
      target_.replaceReserved(object, Convert(node, 0));
    }
  }
}

QPDFObjectHandle QpdfExport::Export(NodeId node, int depth) {
  // A destroyed indirect object reads as null wherever it is referred to.
  if (store_.KindOf(node) == Kind::kNull) return scalars_.Null();
  if (store_.IsIndirect(node) || store_.KindOf(node) == Kind::kStream) return Reference(node);
  return Convert(node, depth);
}

QPDFObjectHandle QpdfExport::Reference(NodeId node) {
  if (auto found = indirect_.find(node); found != indirect_.end()) return found->second;
  // A stream is made at once, since qpdf makes streams indirect; other objects get a reserved
  // placeholder (not a null, which a dictionary would drop) that the work list replaces.
  QPDFObjectHandle placeholder =
      store_.KindOf(node) == Kind::kStream ? NewStream(node) : QPDFObjectHandle::newReserved(&target_);
  indirect_.emplace(node, placeholder);
  pending_.push_back(node);
  return placeholder;
}

QPDFObjectHandle QpdfExport::Convert(NodeId node, int depth) {
  if (depth > kMaxDirectDepth) Raise(ErrorCode::kWriteFailed, "save: objects nested too deeply");
  const Node& value = store_.At(node);
  switch (value.GetKind()) {
    case Kind::kNull:
      return scalars_.Null();
    case Kind::kInteger:
      return scalars_.Integer(std::get<int64_t>(value.value));
    case Kind::kReal:
      return scalars_.Real(std::get<double>(value.value));
    case Kind::kBoolean:
      return scalars_.Boolean(std::get<bool>(value.value));
    case Kind::kName:
      return scalars_.Name(std::get<NameValue>(value.value).atom);
    case Kind::kString:
      return QPDFObjectHandle::newString(store_.StringOf(node));
    case Kind::kArray:
      return ConvertArray(node, depth);
    case Kind::kDictionary:
      return ConvertDictionary(node, depth);
    case Kind::kStream:
      return Reference(node);
  }
  return QPDFObjectHandle::newNull();
}

QPDFObjectHandle QpdfExport::ConvertArray(NodeId node, int depth) {
  // Made whole from a sized vector: appending one by one leaves qpdf's vector up to twice as
  // large as its items.
  const auto& items = store_.Items(node);
  std::vector<QPDFObjectHandle> converted;
  converted.reserve(items.size());
  for (NodeId item : items) converted.push_back(Export(item, depth + 1));
  return QPDFObjectHandle::newArray(converted);
}

QPDFObjectHandle QpdfExport::ConvertDictionary(NodeId node, int depth) {
  QPDFObjectHandle dict = QPDFObjectHandle::newDictionary();
  for (const DictEntry& entry : store_.Entries(node)) {
    if (entry.value != kNullNode)
      dict.replaceKey(scalars_.NameText(entry.key), Export(entry.value, depth + 1));
  }
  return dict;
}

QPDFObjectHandle QpdfExport::NewStream(NodeId node) {
  QPDFObjectHandle stream = QPDFObjectHandle::newStream(&target_);
  stream.replaceStreamData(std::make_shared<StoreStreamData>(store_, node), scalars_.Null(), scalars_.Null());
  return stream;
}

void QpdfExport::FillStreamDictionary(NodeId node, QPDFObjectHandle stream) {
  QPDFObjectHandle dict = stream.getDict();
  const bool encoded = store_.Stream(node).encoded;
  for (const DictEntry& entry : store_.Entries(node)) {
    const std::string& key = AtomText(entry.key);
    if (entry.value == kNullNode || IsWriterOwnedStreamKey(key)) continue;
    // Bytes set by the caller are unencoded; the writer compresses them itself.
    if (!encoded && (key == "Filter" || key == "DecodeParms")) continue;
    dict.replaceKey(scalars_.NameText(entry.key), Export(entry.value, 1));
  }
}

}  // namespace standins::pdflib
