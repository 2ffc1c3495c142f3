#include "standins/pdflib/objects/object_copy.h"

#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/objects/object_store.h"

namespace standins::pdflib {
namespace {

/// Deeper than any real file nests; a copy that deep is cut off.
constexpr int kMaxDepth = 512;

bool IsParentLink(Atom key) {
  static const Atom parent = AtomOf("Parent");
  static const Atom p = AtomOf("P");
  return key == parent || key == p;
}

}  // namespace

NodeId ObjectCopier::Copy(NodeId node) { return CopyValue(node, 0); }

NodeId ObjectCopier::CopyValue(NodeId node, int depth) {
  if (node == kNullNode) return kNullNode;
  if (depth > kMaxDepth) Raise(ErrorCode::kBadArgument, "copy: objects nested too deeply");
  const bool indirect = from_.IsIndirect(node);
  if (indirect) {
    if (auto found = copied_.find(node); found != copied_.end()) return found->second;
  }
  const Node& source = from_.At(node);
  Node copy;
  if (std::holds_alternative<DictValue>(source.value)) {
    copy.value = DictValue{};
  } else if (std::holds_alternative<ArrayValue>(source.value)) {
    copy.value = ArrayValue{};
  } else if (std::holds_alternative<std::unique_ptr<StreamValue>>(source.value)) {
    auto stream = std::make_unique<StreamValue>();
    stream->data = from_.RawData(node);
    stream->encoded = from_.Stream(node).encoded;
    copy.value = std::move(stream);
  } else if (const auto* name = std::get_if<NameValue>(&source.value)) {
    copy.value = *name;
  } else if (const auto* text = std::get_if<StringValue>(&source.value)) {
    copy.value = *text;
  } else if (const auto* integer = std::get_if<int64_t>(&source.value)) {
    copy.value = *integer;
  } else if (const auto* real = std::get_if<double>(&source.value)) {
    copy.value = *real;
  } else if (const auto* boolean = std::get_if<bool>(&source.value)) {
    copy.value = *boolean;
  }
  const NodeId target = to_.Add(std::move(copy));
  if (indirect) {
    to_.MakeIndirect(target);
    copied_[node] = target;
  }
  const Kind kind = from_.KindOf(node);
  if (kind == Kind::kArray) {
    const PackedVector<NodeId> items = from_.Items(node);
    for (NodeId item : items) to_.Append(target, CopyValue(item, depth + 1));
  } else if (kind == Kind::kDictionary) {
    const PackedVector<DictEntry> entries = from_.Entries(node);
    for (const DictEntry& entry : entries) {
      if (!IsParentLink(entry.key)) to_.Put(target, entry.key, CopyValue(entry.value, depth + 1));
    }
  } else if (kind == Kind::kStream) {
    to_.Stream(target).dictionary = CopyValue(from_.Stream(node).dictionary, depth + 1);
  }
  return target;
}

}  // namespace standins::pdflib
