#include "standins/engine/host/pdf_objects.h"

#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "standins/engine/host/engine_tables.h"

namespace standins::engine {
namespace {

using pdf::Object;
namespace PdfObj = pdf::PdfObj;

/// Closes a host stream on every path out.
class StreamGuard {
 public:
  explicit StreamGuard(pdf::HostStream stream) : stream_(stream) {}
  ~StreamGuard() { Tables().CallInCleanup(pdf::PendSupport::CloseStream, stream_); }
  StreamGuard(const StreamGuard&) = delete;
  StreamGuard& operator=(const StreamGuard&) = delete;
  pdf::HostStream Get() const { return stream_; }

 private:
  pdf::HostStream stream_;
};

}  // namespace

std::string PdfTextBytes(std::u16string_view text) {
  std::string bytes = "\xFE\xFF";
  for (char16_t unit : text) {
    bytes += static_cast<char>(unit >> 8);
    bytes += static_cast<char>(unit & 0xFF);
  }
  return bytes;
}

PdfObjects::PdfObjects(pdf::Document document)
    : document_(document), layer_(Tables().Call(pdf::DocModel::ObjDocumentOf, document)) {}

Object PdfObjects::Name(const char* name) const {
  return Tables().Call(PdfObj::NewName, layer_, false, Tables().Atom(name));
}

Object PdfObjects::Integer(int32_t value) const {
  return Tables().Call(PdfObj::NewInteger, layer_, false, value);
}

Object PdfObjects::Real(double value) const {
  return Tables().Call(PdfObj::NewReal, layer_, false, static_cast<float>(value));
}

Object PdfObjects::Boolean(bool value) const {
  return Tables().Call(PdfObj::NewBoolean, layer_, false, value);
}

Object PdfObjects::Bytes(std::string_view bytes) const {
  return Tables().Call(PdfObj::NewString, layer_, false, bytes.data(), static_cast<int32_t>(bytes.size()));
}

Object PdfObjects::Text(std::u16string_view text) const { return Bytes(PdfTextBytes(text)); }

Object PdfObjects::Dictionary(bool indirect) const {
  return Tables().Call(PdfObj::NewDictionary, layer_, indirect, 4);
}

Object PdfObjects::Array() const { return Tables().Call(PdfObj::NewArray, layer_, false, 4); }

Object PdfObjects::Numbers(std::initializer_list<double> values) const {
  const Object array = Array();
  for (double value : values) Append(array, Real(value));
  return array;
}

Object PdfObjects::Stream(std::string_view data, Object dictionary, const char* filter) const {
  if (dictionary == Object()) dictionary = Dictionary();
  if (filter != nullptr) Put(dictionary, "Filter", Name(filter));
  return NewStream(data, dictionary, true);
}

Object PdfObjects::EncodedStream(std::string_view data, Object dictionary) const {
  return NewStream(data, dictionary, false);
}

Object PdfObjects::NewStream(std::string_view data, Object dictionary, bool decoded) const {
  const StreamGuard source(
      Tables().Call(pdf::PendSupport::NewMemoryReadStream, data.data(), static_cast<int64_t>(data.size())));
  return Tables().Call(PdfObj::NewStream, layer_, true, source.Get(), int64_t{0}, decoded, dictionary,
                       Object(), int64_t{-1});
}

void PdfObjects::Put(Object dictionary, const char* key, Object value) const {
  Tables().Call(PdfObj::DictPutByKey, dictionary, key, value);
}

Object PdfObjects::Get(Object dictionary, const char* key) const {
  return Tables().Call(PdfObj::DictGetByKey, dictionary, key);
}

void PdfObjects::Append(Object array, Object value) const {
  const int32_t length = Tables().Call(PdfObj::ArrayLength, array);
  Tables().Call(PdfObj::ArrayPut, array, length, value);
}

}  // namespace standins::engine
