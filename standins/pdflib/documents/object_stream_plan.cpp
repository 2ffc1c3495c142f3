#include "standins/pdflib/documents/object_stream_plan.h"

#include <deque>
#include <future>

#include "standins/pdflib/documents/object_stream.h"
#include "standins/pdflib/documents/written_entries.h"

namespace standins::pdflib {
namespace {

bool IsIndirectObject(const ObjectStore& store, NodeId node) {
  return store.KindOf(node) == Kind::kStream || store.IsIndirect(node);
}

/// The indirect objects in the order of the breadth-first walk from the trailer that visits
/// entries in the order the store holds them.
class FirstSightOrder {
 public:
  FirstSightOrder(const ObjectStore& store, NodeId trailer) : store_(store), seen_(store.Size(), false) {
    for (const DictEntry& entry : store.Entries(trailer)) {
      if (!IsWriterOwnedTrailerKey(entry.key)) Visit(entry.value);
    }
    while (!pending_.empty()) {
      const NodeId node = pending_.front();
      pending_.pop_front();
      VisitContents(node);
    }
  }

  struct Order {
    std::vector<NodeId> objects;
    /// Per node, whether the walk met it.
    std::vector<bool> seen;
  };
  Order Take() { return {std::move(order_), std::move(seen_)}; }

 private:
  void Visit(NodeId node) {
    if (store_.KindOf(node) == Kind::kNull) return;
    if (!IsIndirectObject(store_, node)) {
      VisitContents(node);
    } else if (!seen_[node]) {
      seen_[node] = true;
      order_.push_back(node);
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
  std::vector<bool> seen_;
  std::vector<NodeId> order_;
  std::deque<NodeId> pending_;
};

/// Whether a value is an object or may hold one; the walks need not look at other values.
bool MayReachAnObject(const ObjectStore& store, const DictEntry& entry) {
  const Kind kind = store.KindOf(entry.value);
  return kind == Kind::kArray || kind == Kind::kDictionary || kind == Kind::kStream ||
         store.IsIndirect(entry.value);
}

/// The objects that may go into an object stream (every reached object but a stream), in the
/// order of a depth-first walk from the trailer that visits keys sorted.
std::vector<NodeId> CompressibleObjects(const ObjectStore& store, NodeId trailer) {
  KeyOrder order;
  std::vector<bool> visited(store.Size(), false);
  std::vector<NodeId> compressible;
  std::vector<NodeId> todo;
  std::vector<DictEntry> entries;
  const auto pushChildren = [&](NodeId node, KeyFilter skip) {
    order.WrittenEntries(store, node, skip, entries, MayReachAnObject);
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
      const auto& items = store.Items(node);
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

/// The members of each of `streams` streams, in the order the breadth-first walk first met
/// them; objects that it never met come first, in the order of the depth-first walk.
std::vector<std::vector<NodeId>> MembersInFirstSightOrder(const std::vector<NodeId>& compressible,
                                                          const std::vector<int32_t>& streamOf,
                                                          size_t streams,
                                                          const FirstSightOrder::Order& firstSight) {
  std::vector<std::vector<NodeId>> members(streams);
  for (NodeId node : compressible) {
    if (!firstSight.seen[node]) members[static_cast<size_t>(streamOf[node])].push_back(node);
  }
  for (NodeId node : firstSight.objects) {
    if (streamOf[node] != ObjectStreamPlan::kNone)
      members[static_cast<size_t>(streamOf[node])].push_back(node);
  }
  return members;
}

}  // namespace

ObjectStreamPlan::ObjectStreamPlan(const ObjectStore& store, NodeId trailer)
    : streamOf_(store.Size(), kNone) {
  // The two walks only read the store, so the breadth-first one runs beside the other.
  std::future<FirstSightOrder::Order> firstSight =
      std::async(std::launch::async, [&store, trailer] { return FirstSightOrder(store, trailer).Take(); });
  const std::vector<NodeId> compressible = CompressibleObjects(store, trailer);
  const size_t perStream = ObjectsPerStream(compressible.size());
  for (size_t index = 0; index < compressible.size(); ++index) {
    streamOf_[compressible[index]] = static_cast<int32_t>(index / perStream);
  }
  const size_t streams = perStream == 0 ? 0 : (compressible.size() + perStream - 1) / perStream;
  members_ = MembersInFirstSightOrder(compressible, streamOf_, streams, firstSight.get());
}

}  // namespace standins::pdflib
