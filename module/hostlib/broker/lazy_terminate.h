// Objects that free broker-backed objects when the broker client stops, kept in a registry.
#pragma once

#include <cstdint>
#include <string_view>

namespace vlmx::ZNR_NT_NMT {

class TerminateRegistry;

/// One kind of broker-backed object that the module keeps: made ready when the client starts
/// (Init), released through the broker when it stops (Terminate), or dropped without calling the
/// broker (Forget). Linked at the head of its registry when made, unlinked when destroyed.
class LazyTerminate {
 public:
  /// Every object of this module has this priority; Init runs for priorities 0 to 65000.
  static constexpr int32_t kModulePriority = 8;

  LazyTerminate(TerminateRegistry& registry, std::string_view name);
  virtual ~LazyTerminate();
  LazyTerminate(const LazyTerminate&) = delete;
  LazyTerminate& operator=(const LazyTerminate&) = delete;

  /// Makes what the object needs once the client is bound; false fails the start.
  virtual bool Init() { return true; }
  /// Releases, through the broker, every broker-backed object kept.
  virtual void Terminate() = 0;
  /// Drops the objects kept without calling the broker.
  virtual void Forget() = 0;

  std::string_view Name() const { return name_; }
  int32_t Priority() const { return priority_; }
  LazyTerminate* Next() const { return next_; }

 private:
  friend class TerminateRegistry;

  LazyTerminate* next_ = nullptr;
  LazyTerminate* previous_ = nullptr;
  TerminateRegistry* registry_;
  int32_t priority_ = kModulePriority;
  std::string_view name_;
};

/// The registry of terminate objects: a doubly linked list with a count.
class TerminateRegistry {
 public:
  /// The first object in list order (the last one made).
  LazyTerminate* Head() const { return head_; }
  int32_t Count() const { return count_; }

  /// Calls Init on each object in list order whose priority is 0 to 65000; when one fails,
  /// terminates those before it and answers false.
  bool InitAll();
  /// Calls Terminate on each object in list order.
  void TerminateAll();

 private:
  friend class LazyTerminate;
  void LinkAtHead(LazyTerminate& object);
  void Unlink(LazyTerminate& object);

  LazyTerminate* head_ = nullptr;
  int32_t count_ = 0;
};

}  // namespace vlmx::ZNR_NT_NMT
