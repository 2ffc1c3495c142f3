// PdfObj: the low-level objects of a document.
#include "platform/pdf/pdf_obj.h"

#include <cstdlib>
#include <cstring>

#include "platform/pdf/table_builder.h"
#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/objects/object_copy.h"
#include "standins/pdflib/objects/stream_decoding.h"
#include "standins/pdflib/tables/guarded.h"
#include "standins/pdflib/tables/handle_codec.h"
#include "standins/pdflib/tables/host_streams.h"
#include "standins/pdflib/tables/library_tables.h"

namespace standins::pdflib {
namespace {

namespace obj = pdf::PdfObj;

ObjectStore& StoreOf(const ResolvedObject& object) { return object.document->Objects(); }

/// The store for a call that reads, copies or changes stored streams: page contents whose
/// write-back waits are written first, so the call meets what was written back.
ObjectStore& StreamsOf(const ResolvedObject& object) {
  object.document->Contents().WriteWaitingBack();
  return object.document->Objects();
}

/// A new object of a document, made indirect when asked.
pdf::Object Made(Document& document, NodeId node, bool indirect) {
  if (indirect) document.Objects().MakeIndirect(node);
  return ToObject(document, node);
}

/// A value to put into an object of `target`; objects of other documents are refused.
NodeId ValueFor(const ResolvedObject& target, pdf::Object value) {
  return FromObjectIn(*target.document, value);
}

/// A malloc'd, NUL-terminated copy that the caller frees with PendSupport::Free.
char* CopyOut(const std::string& bytes, int32_t* length) {
  auto* copy = static_cast<char*>(std::malloc(bytes.size() + 1));
  if (copy == nullptr) throw std::bad_alloc();
  std::memcpy(copy, bytes.data(), bytes.size());
  copy[bytes.size()] = '\0';
  if (length != nullptr) *length = static_cast<int32_t>(bytes.size());
  return copy;
}

bool Equal(pdf::Object a, pdf::Object b) {
  const ResolvedObject left = FromObject(a);
  const ResolvedObject right = FromObject(b);
  if (left.document == nullptr || right.document == nullptr) {
    const auto isNull = [](const ResolvedObject& o) {
      return o.document == nullptr || StoreOf(o).KindOf(o.node) == Kind::kNull;
    };
    return isNull(left) && isNull(right);
  }
  return left.document == right.document && StoreOf(left).Equal(left.node, right.node);
}

pdf::ObjectType TypeOf(pdf::Object object) {
  const ResolvedObject resolved = FromObject(object);
  if (resolved.document == nullptr) return pdf::ObjectType::Null;
  return static_cast<pdf::ObjectType>(StoreOf(resolved).KindOf(resolved.node));
}

pdf::ObjDocument DocumentOfObject(pdf::Object object) {
  const ResolvedObject resolved = FromObject(object);
  return resolved.document == nullptr ? pdf::ObjDocument() : ToObjDocument(*resolved.document);
}

pdf::Object NewStream(pdf::ObjDocument target, bool indirect, pdf::HostStream source, int64_t start,
                      bool decoded, pdf::Object dictionary, pdf::Object /*encodeParameters*/,
                      int64_t length) {
  Document& document = FromObjDocument(target);
  ObjectStore& objects = document.Objects();
  std::string data = ReadHostStream(source, start, length);
  const NodeId stream = objects.NewStream({});
  const NodeId dict = FromObjectIn(document, dictionary);
  if (dict != kNullNode) {
    RequireKind(objects.KindOf(dict) == Kind::kDictionary, "new stream: dictionary expected");
    objects.Stream(stream).dictionary = dict;
  }
  objects.Stream(stream).data = std::move(data);
  objects.Stream(stream).encoded = !decoded;
  return Made(document, stream, indirect);
}

void Destroy(pdf::Object object) {
  const ResolvedObject resolved = FromLiveObject(object);
  if (!StreamsOf(resolved).IsIndirect(resolved.node))
    Raise(ErrorCode::kBadArgument, "destroy: direct object");
  StoreOf(resolved).At(resolved.node).value = std::monostate{};
}

int64_t StreamData(pdf::Object object, char* buffer, int64_t size) {
  const ResolvedObject stream = FromLiveObject(object);
  const std::string data = DecodedData(StreamsOf(stream), stream.node);
  if (buffer != nullptr && size > 0) std::memcpy(buffer, data.data(), std::min<size_t>(data.size(), size));
  return static_cast<int64_t>(data.size());
}

pdf::Object CopyToDocument(pdf::Object object, pdf::ObjDocument target, bool indirect) {
  const ResolvedObject source = FromObject(object);
  if (source.document == nullptr) return pdf::Object();
  Document& destination = FromObjDocument(target);
  const NodeId copy = ObjectCopier(StreamsOf(source), destination.Objects()).Copy(source.node);
  return Made(destination, copy, indirect && copy != kNullNode);
}

void BindConstructors(pdf::TableBuilder& tables) {
  tables.Bind(
      obj::Null, +[]() { return pdf::Object(); });
  tables.Bind(obj::NewInteger, Guard([](pdf::ObjDocument d, bool indirect, int32_t value) {
                Document& document = FromObjDocument(d);
                return Made(document, document.Objects().NewInteger(value), indirect);
              }));
  tables.Bind(obj::NewFixed, Guard([](pdf::ObjDocument d, bool indirect, pdf::Fixed value) {
                Document& document = FromObjDocument(d);
                return Made(document, document.Objects().NewReal(FromFixed(value)), indirect);
              }));
  tables.Bind(obj::NewReal, Guard([](pdf::ObjDocument d, bool indirect, float value) {
                Document& document = FromObjDocument(d);
                return Made(document, document.Objects().NewReal(value), indirect);
              }));
  tables.Bind(obj::NewBoolean, Guard([](pdf::ObjDocument d, bool indirect, bool value) {
                Document& document = FromObjDocument(d);
                return Made(document, document.Objects().NewBoolean(value), indirect);
              }));
  tables.Bind(obj::NewName, Guard([](pdf::ObjDocument d, bool indirect, pdf::Atom name) {
                Document& document = FromObjDocument(d);
                const Atom atom = FromAtom(name);
                if (atom == 0) Raise(ErrorCode::kBadArgument, "new name: no atom");
                return Made(document, document.Objects().NewNameAtom(atom), indirect);
              }));
  tables.Bind(obj::NewString, Guard([](pdf::ObjDocument d, bool indirect, const char* bytes, int32_t count) {
                Document& document = FromObjDocument(d);
                if (count < 0 || (bytes == nullptr && count > 0))
                  Raise(ErrorCode::kBadArgument, "new string");
                return Made(document,
                            document.Objects().NewString(std::string_view(bytes ? bytes : "", count)),
                            indirect);
              }));
  tables.Bind(obj::NewArray, Guard([](pdf::ObjDocument d, bool indirect, int32_t room) {
                Document& document = FromObjDocument(d);
                return Made(document, document.Objects().NewArray(static_cast<size_t>(std::max(room, 0))),
                            indirect);
              }));
  tables.Bind(obj::NewDictionary, Guard([](pdf::ObjDocument d, bool indirect, int32_t) {
                Document& document = FromObjDocument(d);
                return Made(document, document.Objects().NewDictionary(), indirect);
              }));
  tables.Bind(obj::NewStream, Guarded<&NewStream>);
  tables.Bind(obj::Destroy, Guarded<&Destroy>);
  tables.Bind(obj::CopyToDocument, Guarded<&CopyToDocument>);
}

void BindReaders(pdf::TableBuilder& tables) {
  tables.Bind(obj::Equal, Guarded<&Equal>);
  tables.Bind(obj::Type, Guarded<&TypeOf>);
  tables.Bind(obj::DocumentOf, Guarded<&DocumentOfObject>);
  tables.Bind(obj::IsIndirect, Guard([](pdf::Object o) {
                const ResolvedObject object = FromObject(o);
                return object.document != nullptr && StoreOf(object).IsIndirect(object.node);
              }));
  tables.Bind(obj::NameAtom, Guard([](pdf::Object o) {
                const ResolvedObject name = FromLiveObject(o);
                return ToAtom(StoreOf(name).NameOf(name.node));
              }));
  tables.Bind(obj::NameBytes, Guard([](pdf::Object o, int32_t* length) {
                const ResolvedObject name = FromLiveObject(o);
                return CopyOut(AtomText(StoreOf(name).NameOf(name.node)), length);
              }));
  tables.Bind(obj::StringBytes, Guard([](pdf::Object o, int32_t* length) {
                const ResolvedObject text = FromLiveObject(o);
                return CopyOut(StoreOf(text).StringOf(text.node), length);
              }));
  tables.Bind(obj::IntegerValue, Guard([](pdf::Object o) {
                const ResolvedObject number = FromLiveObject(o);
                return static_cast<int32_t>(StoreOf(number).IntegerOf(number.node));
              }));
  tables.Bind(obj::FixedValue, Guard([](pdf::Object o) {
                const ResolvedObject number = FromLiveObject(o);
                return ToFixed(StoreOf(number).NumberOf(number.node));
              }));
  tables.Bind(obj::RealValue, Guard([](pdf::Object o) {
                const ResolvedObject number = FromLiveObject(o);
                return static_cast<float>(StoreOf(number).NumberOf(number.node));
              }));
  tables.Bind(obj::BooleanValue, Guard([](pdf::Object o) {
                const ResolvedObject value = FromLiveObject(o);
                return StoreOf(value).BooleanOf(value.node);
              }));
}

void BindDictionaries(pdf::TableBuilder& tables) {
  tables.Bind(obj::DictGet, Guard([](pdf::Object d, pdf::Atom key) {
                const ResolvedObject dict = FromLiveObject(d);
                return ToObject(*dict.document, StoreOf(dict).Get(dict.node, FromAtom(key)));
              }));
  tables.Bind(obj::DictPut, Guard([](pdf::Object d, pdf::Atom key, pdf::Object value) {
                const ResolvedObject dict = FromLiveObject(d);
                StoreOf(dict).Put(dict.node, FromAtom(key), ValueFor(dict, value));
              }));
  tables.Bind(obj::DictRemove, Guard([](pdf::Object d, pdf::Atom key) {
                const ResolvedObject dict = FromLiveObject(d);
                StoreOf(dict).Remove(dict.node, FromAtom(key));
              }));
  tables.Bind(obj::DictHas, Guard([](pdf::Object d, pdf::Atom key) {
                const ResolvedObject dict = FromLiveObject(d);
                return StoreOf(dict).Has(dict.node, FromAtom(key));
              }));
  tables.Bind(obj::DictGetByKey, Guard([](pdf::Object d, const char* key) {
                const ResolvedObject dict = FromLiveObject(d);
                if (key == nullptr) Raise(ErrorCode::kBadArgument, "dictionary get: no key");
                return ToObject(*dict.document, StoreOf(dict).Get(dict.node, key));
              }));
  tables.Bind(obj::DictPutByKey, Guard([](pdf::Object d, const char* key, pdf::Object value) {
                const ResolvedObject dict = FromLiveObject(d);
                if (key == nullptr) Raise(ErrorCode::kBadArgument, "dictionary put: no key");
                StoreOf(dict).Put(dict.node, key, ValueFor(dict, value));
              }));
  tables.Bind(obj::DictRemoveByKey, Guard([](pdf::Object d, const char* key) {
                const ResolvedObject dict = FromLiveObject(d);
                if (key == nullptr) Raise(ErrorCode::kBadArgument, "dictionary remove: no key");
                StoreOf(dict).Remove(dict.node, AtomOf(key));
              }));
  tables.Bind(obj::DictKeyCount, Guard([](pdf::Object d) {
                const ResolvedObject dict = FromLiveObject(d);
                return static_cast<int32_t>(StoreOf(dict).Entries(dict.node).size());
              }));
  tables.Bind(obj::DictKeyAt, Guard([](pdf::Object d, int32_t index) {
                const ResolvedObject dict = FromLiveObject(d);
                const auto& entries = StoreOf(dict).Entries(dict.node);
                if (index < 0 || static_cast<size_t>(index) >= entries.size())
                  Raise(ErrorCode::kBadIndex, "dictionary key");
                return ToAtom(entries[static_cast<size_t>(index)].key);
              }));
  tables.Bind(obj::Catalog, Guard([](pdf::ObjDocument d) {
                Document& document = FromObjDocument(d);
                return ToObject(document, document.Catalog());
              }));
}

void BindArraysAndStreams(pdf::TableBuilder& tables) {
  tables.Bind(obj::ArrayGet, Guard([](pdf::Object a, int32_t index) {
                const ResolvedObject array = FromLiveObject(a);
                return ToObject(*array.document, StoreOf(array).Item(array.node, index));
              }));
  tables.Bind(obj::ArrayPut, Guard([](pdf::Object a, int32_t index, pdf::Object value) {
                const ResolvedObject array = FromLiveObject(a);
                StoreOf(array).PutItem(array.node, index, ValueFor(array, value));
              }));
  tables.Bind(obj::ArrayInsert, Guard([](pdf::Object a, int32_t index, pdf::Object value) {
                const ResolvedObject array = FromLiveObject(a);
                StoreOf(array).InsertItem(array.node, index, ValueFor(array, value));
              }));
  tables.Bind(obj::ArrayLength, Guard([](pdf::Object a) {
                const ResolvedObject array = FromLiveObject(a);
                return static_cast<int32_t>(StoreOf(array).Length(array.node));
              }));
  tables.Bind(obj::StreamLength, Guard([](pdf::Object s) {
                const ResolvedObject stream = FromLiveObject(s);
                return static_cast<int64_t>(StreamsOf(stream).RawData(stream.node).size());
              }));
  tables.Bind(obj::StreamDictionary, Guard([](pdf::Object s) {
                const ResolvedObject stream = FromLiveObject(s);
                return ToObject(*stream.document, StoreOf(stream).Stream(stream.node).dictionary);
              }));
  tables.Bind(obj::StreamData, Guarded<&StreamData>);
  tables.Bind(obj::SetStreamData, Guard([](pdf::Object s, const char* bytes, int64_t count) {
                const ResolvedObject stream = FromLiveObject(s);
                if (count < 0 || (bytes == nullptr && count > 0))
                  Raise(ErrorCode::kBadArgument, "set stream data");
                StreamsOf(stream).SetData(stream.node,
                                          std::string(bytes ? bytes : "", static_cast<size_t>(count)));
              }));
}

}  // namespace

void BindPdfObj(pdf::TableBuilder& tables) {
  BindConstructors(tables);
  BindReaders(tables);
  BindDictionaries(tables);
  BindArraysAndStreams(tables);
}

}  // namespace standins::pdflib
