/*
 * Works through the candidates that detectors appended, in one pass from the end of the element
 * numbering to its start. Each step first settles the overlaps between the current candidate and
 * its successor, then calls the processor registered for the type. The pass edits the manager's
 * own list, so settled candidates disappear from it.
 */
#include "module/detectors/construct_manager.h"

#include <algorithm>

#include "module/detectors/construct_processor.h"
#include "module/include/conversion_context.h"
#include "module/logging/module_log_format.h"

namespace vlmx {

namespace {

using CandidateList = std::vector<HandcraftedConstructCandidate>;

constexpr const char* kOverlappingFlowchartsLine =
    "Failure to form FTPDF: Reason: OVerlapping Flowcharts on Same Page";

/// Highest element numbers first: by end, then by start, both descending.
bool RunsEarlier(const HandcraftedConstructCandidate& a, const HandcraftedConstructCandidate& b) {
  // Ranges 2-4, 5-9 and 7-9 run as 7-9, 5-9, 2-4. Working backwards, a rebuild that replaces
  // several siblings by one does not shift the numbers of earlier siblings still to come.
  if (a.end != b.end) return a.end > b.end;
  return a.start > b.start;
}

bool DynamicViewFailed() {
  return g_pConversionContext != nullptr && g_pConversionContext->dynamicViewFailed;
}

void FailForOverlappingFlowcharts() {
  if (g_pConversionContext != nullptr)
    g_pConversionContext->SetDynamicViewFailure(dynamic_view_failure::FlowchartsOverlap);
  LogModuleLineFormat("{}", kOverlappingFlowchartsLine);
}

/// One pass over the sorted candidates.
class ConstructRun {
 public:
  explicit ConstructRun(HandcraftedConstructManager& manager)
      : manager_(manager), list_(manager.candidates) {}

  void Run() {
    // A stable sort keeps candidates with equal ranges in the order in which they were appended.
    std::stable_sort(list_.begin(), list_.end(), RunsEarlier);
    for (position_ = 0; position_ < list_.size(); ++position_) {
      SettleOverlaps();
      if (position_ >= list_.size() || DynamicViewFailed()) return;
      RunProcessor(list_[position_]);
    }
  }

 private:
  /// Settles the current candidate against its neighbours until none overlaps it; a flowchart
  /// pair fails the dynamic view and ends the settling.
  void SettleOverlaps() {
    while (position_ + 1 < list_.size()) {
      // Copies, because the removals below shift the list's elements.
      const HandcraftedConstructCandidate current = list_[position_];
      const HandcraftedConstructCandidate next = list_[position_ + 1];
      if (!RangesOverlap(current, next)) return;
      if (CoversSingleElement(current)) {
        // A single element runs at once, ahead of the range around it: of 5-9 and 8-8, the
        // processor for 8-8 is called first and 5-9 stays current.
        RunAndRemove(position_);
      } else if (CoversSingleElement(next)) {
        RunAndRemove(position_ + 1);
      } else if (current.type == construct_type::Flowchart && next.type == construct_type::Flowchart) {
        FailForOverlappingFlowcharts();
        return;
      } else {
        // On equal scores the current one goes: of 5-9 and 3-6, both with 10, 3-6 survives, moves
        // to this position and is compared with its own successor.
        Remove(current.score > next.score ? position_ + 1 : position_);
      }
    }
  }

  void RunAndRemove(size_t position) {
    const HandcraftedConstructCandidate candidate = list_[position];
    Remove(position);
    RunProcessor(candidate);
  }

  void Remove(size_t position) { list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(position)); }

  void RunProcessor(const HandcraftedConstructCandidate& candidate) {
    // A candidate whose type has no processor is passed over silently.
    const auto found = manager_.processors.find(candidate.type);
    if (found != manager_.processors.end() && found->second != nullptr)
      found->second->Process(candidate.start, candidate.end);
  }

  HandcraftedConstructManager& manager_;
  CandidateList& list_;
  size_t position_ = 0;
};

}  // namespace

void RegisterConstructProcessor(HandcraftedConstructManager& manager, int32_t type,
                                IHandcraftedConstructProcessor* processor) {
  manager.processors.try_emplace(type, processor);
}

void UnregisterConstructProcessor(HandcraftedConstructManager& manager, int32_t type,
                                  IHandcraftedConstructProcessor* processor) {
  const auto found = manager.processors.find(type);
  // The pointer is compared so that a second processor of the type, which was never entered,
  // cannot remove the first one when it is destroyed.
  if (found != manager.processors.end() && found->second == processor) manager.processors.erase(found);
}

void ProcessConstructCandidates(HandcraftedConstructManager& manager) { ConstructRun(manager).Run(); }

}  // namespace vlmx
