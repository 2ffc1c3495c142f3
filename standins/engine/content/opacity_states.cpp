/*
 * Hands out one graphics state per paint side and rounded opacity, building its dictionary on
 * first request and returning the stored one afterwards.
 */
#include "standins/engine/content/opacity_states.h"

#include <algorithm>
#include <cmath>

#include "standins/engine/host/pdf_objects.h"

namespace standins::engine {
namespace {

constexpr double kSteps = 1000.0;

}  // namespace

NamedState OpacityStates::StateOf(PaintSide side, double opacity) {
  // Whole thousandths let near-equal opacities share a state: 0.3333 and 0.33331 both become 333,
  // written as 0.333.
  const auto steps = static_cast<int32_t>(std::lround(std::clamp(opacity, 0.0, 1.0) * kSteps));
  const auto key = std::make_pair(side, steps);
  const auto found = states_.find(key);
  if (found != states_.end()) return found->second;
  const pdf::Object dictionary = objects_.Dictionary(true);
  objects_.Put(dictionary, "Type", objects_.Name("ExtGState"));
  objects_.Put(dictionary, side == PaintSide::Fill ? "ca" : "CA", objects_.Real(steps / kSteps));
  // Entries are never removed, so the map's size yields an unused number, from GS1 on.
  NamedState state{"GS" + std::to_string(states_.size() + 1), dictionary};
  states_.emplace(key, state);
  return state;
}

}  // namespace standins::engine
