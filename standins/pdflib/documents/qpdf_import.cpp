#include "standins/pdflib/documents/qpdf_import.h"

#include "standins/pdflib/documents/qpdf_headers.h"

#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {
namespace {

/// Deeper direct nesting than this is taken for a damaged or hostile file.
constexpr int kMaxDirectDepth = 256;

std::string NameBytes(const std::string& name) { return name.empty() ? name : name.substr(1); }

/// Whether a parsed value is an object of the file format. An operator or an inline image that a
/// damaged content stream leaves inside a dictionary is none: like a null value it reads as an
/// absent key, which is also how the content is written and read again.
bool IsFileObject(QPDFObjectHandle& value) {
  return !value.isNull() && !value.isOperator() && !value.isInlineImage();
}

}  // namespace

NodeId QpdfImport::Import(QPDFObjectHandle object) {
  const NodeId node = Direct(object, 0);
  Drain();
  return node;
}

void QpdfImport::Drain() {
  while (!pending_.empty()) {
    auto [object, node] = pending_.front();
    pending_.pop_front();
    store_.At(node) = Convert(object, 0);  // the node keeps its object number
  }
}

NodeId QpdfImport::Reference(QPDFObjectHandle object) {
  const QPDFObjGen key = object.getObjGen();
  if (auto found = indirect_.find(key); found != indirect_.end()) return found->second;
  if (object.isNull()) return kNullNode;  // a reference to a missing object is the null object
  const NodeId node = store_.Add(Node{});
  store_.MakeIndirect(node);
  indirect_.emplace(key, node);
  pending_.emplace_back(object, node);
  return node;
}

NodeId QpdfImport::Direct(QPDFObjectHandle object, int depth) {
  if (object.isIndirect()) return Reference(object);
  if (object.isNull()) return kNullNode;
  return store_.Add(Convert(object, depth));
}

Node QpdfImport::Convert(QPDFObjectHandle object, int depth) {
  if (depth > kMaxDirectDepth) Raise(ErrorCode::kDamagedFile, "open: objects nested too deeply");
  Node node;
  if (object.isBool()) {
    node.value = object.getBoolValue();
  } else if (object.isInteger()) {
    node.value = static_cast<int64_t>(object.getIntValue());
  } else if (object.isReal()) {
    node.value = object.getNumericValue();
  } else if (object.isName()) {
    node.value = NameValue{AtomOf(NameBytes(object.getName()))};
  } else if (object.isString()) {
    node.value = StringValue(object.getStringValue());
  } else if (object.isArray()) {
    ArrayValue array;
    for (auto& item : object.aitems()) array.items.push_back(Direct(item, depth + 1));
    node.value = std::move(array);
  } else if (object.isStream()) {
    auto stream = std::make_unique<StreamValue>();
    stream->dictionary = Direct(object.getDict().shallowCopy(), depth + 1);
    stream->encoded = true;
    stream->loadRaw = [object]() mutable {
      auto buffer = object.getRawStreamData();
      return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
    };
    node.value = std::move(stream);
  } else if (object.isDictionary()) {
    DictValue dict;
    for (auto& [key, value] : object.ditems()) {
      if (!IsFileObject(value)) continue;
      dict.entries.push_back({AtomOf(NameBytes(key)), Direct(value, depth + 1)});
    }
    node.value = std::move(dict);
  }
  return node;
}

}  // namespace standins::pdflib
