#include "standins/pdflib/documents/object_stream_plan.h"

#include <algorithm>
#include <deque>

#include "standins/pdflib/documents/object_stream.h"
#include "standins/pdflib/documents/written_entries.h"

namespace standins::pdflib {
namespace {

bool IsIndirectObject(const ObjectStore& store, NodeId node) {
  return store.KindOf(node) == Kind::kStream || store.IsIndirect(node);
}

/// The rank of each object in the breadth-first walk from the trailer that visits entries in
/// the order the store holds them; 0 for objects it never meets.
class FirstSightRanks {
 public:
  FirstSightRanks(const ObjectStore& store, NodeId trailer) : store_(store), ranks_(store.Size(), 0) {
    for (const DictEntry& entry : store.Entries(trailer)) {
      if (!IsWriterOwnedTrailerKey(entry.key)) Visit(entry.value);
    }
    while (!pending_.empty()) {
      const NodeId node = pending_.front();
      pending_.pop_front();
      VisitContents(node);
    }
  }

  std::vector<uint32_t> Take() { return std::move(ranks_); }

 private:
  void Visit(NodeId node) {
    if (store_.KindOf(node) == Kind::kNull) return;
    if (!IsIndirectObject(store_, node)) {
      VisitContents(node);
    } else if (ranks_[node] == 0) {
      ranks_[node] = next_++;
      pending_.push_back(node);
    }
  }

  void VisitContents(NodeId node) {
    const Kind kind = store_.KindOf(node);
    if (kind == Kind::kArray) {
      for (NodeId item : store_.Items(node)) Visit(item);
    } else if (kind == Kind::kDictionary || kind == Kind::kStream) {
      const KeyFilter skip = kind == Kind::kStream ? StreamKeyFilter(store_, node) : nullptr;
      for (const DictEntry& entry : store_.Entries(node)) {
        if (entry.value != kNullNode && (skip == nullptr || !skip(entry.key))) Visit(entry.value);
      }
    }
  }

  const ObjectStore& store_;
  std::vector<uint32_t> ranks_;
  std::deque<NodeId> pending_;
  uint32_t next_ = 1;
};

/// The objects that may go into an object stream (every reached object but a stream), in the
/// order of a depth-first walk from the trailer that visits keys sorted.
std::vector<NodeId> CompressibleObjects(const ObjectStore& store, NodeId trailer) {
  KeyOrder order;
  std::vector<bool> visited(store.Size(), false);
  std::vector<NodeId> compressible;
  std::vector<NodeId> todo;
  std::vector<DictEntry> entries;
  const auto pushChildren = [&](NodeId node, KeyFilter skip) {
    order.WrittenEntries(store, node, skip, entries);
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) todo.push_back(entry->value);
  };
  pushChildren(trailer, IsWriterOwnedTrailerKey);
  while (!todo.empty()) {
    const NodeId node = todo.back();
    todo.pop_back();
    const Kind kind = store.KindOf(node);
    if (kind == Kind::kNull) continue;
    if (IsIndirectObject(store, node)) {
      if (visited[node]) continue;
      visited[node] = true;
      if (kind != Kind::kStream) compressible.push_back(node);
    }
    if (kind == Kind::kArray) {
      const std::vector<NodeId>& items = store.Items(node);
      todo.insert(todo.end(), items.rbegin(), items.rend());
    } else if (kind == Kind::kDictionary) {
      pushChildren(node, nullptr);
    } else if (kind == Kind::kStream) {
      pushChildren(node, StreamKeyFilter(store, node));
    }
  }
  return compressible;
}

/// The size of each stream: the fewest streams of at most kCapacity, filled evenly.
size_t ObjectsPerStream(size_t objects) {
  const size_t streams = (objects + ObjectStream::kCapacity - 1) / ObjectStream::kCapacity;
  return streams == 0 ? 0 : (objects + streams - 1) / streams;
}

}  // namespace

ObjectStreamPlan::ObjectStreamPlan(const ObjectStore& store, NodeId trailer)
    : streamOf_(store.Size(), kNone) {
  const std::vector<NodeId> compressible = CompressibleObjects(store, trailer);
  const size_t perStream = ObjectsPerStream(compressible.size());
  for (size_t index = 0; index < compressible.size(); ++index) {
    if (index % perStream == 0) members_.emplace_back();
    members_.back().push_back(compressible[index]);
    streamOf_[compressible[index]] = static_cast<int32_t>(members_.size() - 1);
  }
  const std::vector<uint32_t> ranks = FirstSightRanks(store, trailer).Take();
  for (std::vector<NodeId>& members : members_) {
    std::sort(members.begin(), members.end(), [&ranks](NodeId a, NodeId b) { return ranks[a] < ranks[b]; });
  }
}

}  // namespace standins::pdflib
