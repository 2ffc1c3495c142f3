// Marker runs: text that the module types into the document to find it again in the output.
#pragma once

#include <string_view>

namespace standins::layout {

/// The part of a family name that makes a run a marker run.
inline constexpr std::u16string_view kMarkerFamilyTag = u"DOVovadA";

/// Whether a run in `family` is a marker run, which has no width or height and affects no break,
/// kerning or ligature.
inline bool IsMarkerFamily(std::u16string_view family) {
  return family.find(kMarkerFamilyTag) != std::u16string_view::npos;
}

}  // namespace standins::layout
