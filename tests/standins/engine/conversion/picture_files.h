// Small pictures in the formats the engine reads, for render tests: each shows a red left half
// and a blue right half.
#pragma once

#include <string>

namespace engine_test {

/// An enhanced metafile of 100 by 50 device units: two solid-brush rectangles without an outline.
std::string TwoHalvesEmf();
/// A placeable Windows metafile of the same picture.
std::string TwoHalvesWmf();
/// A GIF of 4 by 2 pixels, two colours.
std::string TwoHalvesGif();

}  // namespace engine_test
