// A procedure table of one broker interface, kept bound for the broker's current generation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/pdf/broker.h"

namespace vlmx::ZNR_NT_NMT {

/// Binds a table (pairs, count, interface name, out table): for the pairs from the last to the
/// first, slot i becomes lookup(interface, method, procedure). At the first null result it
/// returns 0, leaving the lower slots as they were; with no lookup stored it clears the current
/// slot and returns 0. A count of 0 gives 1.
int ZNRBindInterfaceProcs(const pdf::broker::Method* pairs, std::size_t count, const char* interfaceName,
                          pdf::broker::Procedure* table);

/// The generation that matches no generation, so that the first use binds.
inline constexpr int64_t kNeverBound = INT64_MIN;

/// One interface's procedures, one slot per method in the interface's order.
class InterfaceTable {
 public:
  InterfaceTable(std::string_view name, std::span<const pdf::broker::Method> methods);

  /// Binds the table when the broker's generation changed since it was last bound; true when it
  /// is bound for the current generation.
  bool EnsureBound();
  /// Keeps the procedures but forgets the generation, so that the next use binds afresh.
  void ForgetGeneration() { generation_ = kNeverBound; }

  /// The procedure of a slot, cast to its signature; null when it is not bound.
  template <typename Proc>
  Proc As(std::size_t slot) const {
    return reinterpret_cast<Proc>(procedures_[slot]);
  }
  /// Puts a procedure in a slot, e.g. a harmless one in place of a release.
  template <typename Proc>
  void Set(std::size_t slot, Proc procedure) {
    procedures_[slot] = reinterpret_cast<pdf::broker::Procedure>(procedure);
  }

 private:
  std::string name_;
  std::span<const pdf::broker::Method> methods_;
  std::vector<pdf::broker::Procedure> procedures_;
  int64_t generation_ = kNeverBound;
};

}  // namespace vlmx::ZNR_NT_NMT
