// Constants that several detectors share: separator runs and the table-of-contents line model.
#pragma once

#include <array>
#include <string_view>

namespace vlmx {

/// Runs of characters that make a paragraph a separator line, not a heading.
inline constexpr std::array<std::string_view, 3> g_SeparatorRuns = {"===", "---", "___"};

/// The weights of the table-of-contents line model, in the order of its features.
inline constexpr std::array<double, 13> g_TocLineWeights = {-1.2197, -1.1142, -0.5163, 0.2167, 0.2775,
                                                            -2.4545, 0.2003,  0.0017,  0.9551, 0.2062,
                                                            0.6956,  4.599,   -0.0169};

}  // namespace vlmx
