// What one run of the sweep breaks, and what it saw of the conversion's calls.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace faults {

/// The kind of fault a run injects.
enum class FaultKind { None, WordCall, PdfCall, Cancel };

/// The fault of one run: the n-th call (or progress report) of a kind, counted from 1.
struct FaultPlan {
  FaultKind kind = FaultKind::None;
  int64_t nth = 0;
};

/// A stretch of consecutive calls of one kind made while one phase's status text was showing.
struct PhaseSpan {
  std::string phase;
  int64_t first = 0;
  int64_t last = 0;
};

/// What a run saw: how many calls of each kind, in which phases, and where the fault struck.
struct Census {
  std::map<FaultKind, int64_t> totals;
  std::map<FaultKind, std::vector<PhaseSpan>> spans;
  /// The number of the first call of each distinct member or slot, per kind.
  std::map<FaultKind, std::vector<int64_t>> firstCalls;
  /// The phase showing when the planned fault struck; empty when it never did.
  std::string struckIn;
  /// The call that failed: a member id, or a table and slot.
  std::string struckCall;
};

/// A short name of the kind, for messages.
const char* KindName(FaultKind kind);

}  // namespace faults
