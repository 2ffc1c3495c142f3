// The manager of the construct processors: their registry, the candidates that the detectors
// propose, and the one run that settles overlaps and rebuilds each surviving range.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "module/detectors/construct_candidate.h"

namespace vlmx {

class IHandcraftedConstructProcessor;

/// The processors by type and the candidates of one conversion.
class HandcraftedConstructManager {
 public:
  /// The candidates in the order the collectors appended them.
  std::vector<HandcraftedConstructCandidate> candidates;
  /// The registered processors by type; not owned.
  std::map<int32_t, IHandcraftedConstructProcessor*> processors;
};

/// Enters the processor under the type unless the type has one already (the first stays).
void RegisterConstructProcessor(HandcraftedConstructManager& manager, int32_t type,
                                IHandcraftedConstructProcessor* processor);

/// Erases the type's entry only when it holds this processor.
void UnregisterConstructProcessor(HandcraftedConstructManager& manager, int32_t type,
                                  IHandcraftedConstructProcessor* processor);

/// Sorts the candidates from the highest element numbers down, settles overlaps between
/// neighbours (single elements always run, overlapping flowcharts fail the dynamic view, else
/// the higher score survives) and runs each survivor's processor. A recorded dynamic-view
/// failure ends the run; errors of a processor pass.
void ProcessConstructCandidates(HandcraftedConstructManager& manager);

}  // namespace vlmx
