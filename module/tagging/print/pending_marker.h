// The element-box marker that the paragraph tagger reads from consecutive marker runs ("12"
// then "B", or "12B"): its digits and letter wait for the next run, which places the box.
#pragma once

#include <cstdint>
#include <string>

#include "platform/pdf/fixed.h"

namespace vlmx {

/// What the marker parsing did with a marker run.
enum class MarkerRunUse {
  NotMarker,    ///< Not read here: the run is a span code or not a marker at all.
  Consumed,     ///< Taken into the pending marker.
  SingleSpace,  ///< A space in the marker font: the walker treats the run as untagged.
};

/// Places the pending element box, if one is complete, at the run that follows its marker; a
/// pending marker that is not a number followed by "B" is dropped.
void SettlePendingMarker(const pdf::FixedQuad& quad, float bottom, bool markerRun, int32_t pageIndex);

/// Reads a marker run's text into the pending marker (only while no letter is pending).
MarkerRunUse ReadMarkerRun(const std::u16string& text, float bottom);

/// The pending digits and letters, for tests.
const std::u16string& PendingMarkerDigits();
const std::u16string& PendingMarkerLetters();

}  // namespace vlmx
