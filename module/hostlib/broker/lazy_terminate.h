// Objects that free broker-backed objects when the broker client stops, kept in a registry.
#pragma once

#include <cstdint>
#include <string_view>

#include "module/hostlib/broker/linked_list.h"

namespace vlmx::ZNR_NT_NMT {

class TerminateRegistry;

/// One kind of broker-backed object that the module keeps: made ready when the client starts
/// (Init), released through the broker when it stops (Terminate), or dropped without calling the
/// broker (Forget). Linked at the head of its registry when made, unlinked when destroyed.
class LazyTerminate : public ListLinks<LazyTerminate> {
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

 private:
  TerminateRegistry* registry_;
  int32_t priority_ = kModulePriority;
  std::string_view name_;
};

/// The registry of terminate objects.
class TerminateRegistry : public LinkedList<LazyTerminate> {
 public:
  /// Calls Init on each object in list order whose priority is 0 to 65000; when one fails,
  /// terminates those before it and answers false.
  bool InitAll();
  /// Calls Terminate on each object in list order.
  void TerminateAll();
};

}  // namespace vlmx::ZNR_NT_NMT
