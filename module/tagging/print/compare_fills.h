// The comparison page's objects as the shape-fill scan sees them, read once per page: the scan
// runs for every path and image of the output page, and reading each comparison object's colour
// and box from the library every time makes a page of many paths quadratic in library calls.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"
#include "platform/pdf/records.h"

namespace vlmx {

/// The fill colours the marking gives transparent shapes, in pairs: floating shapes (pair A)
/// alternate the first two, inline shapes (pair B) the last two.
inline constexpr int32_t kShapeMarkerColours[][3] = {{128, 128, 0}, {0, 128, 128}, {64, 64, 0}, {0, 64, 64}};

/// What the shape-fill scan needs of one comparison object.
struct CompareFill {
  enum class Kind : uint8_t { kOther, kImage, kFilledPath };
  Kind kind = Kind::kOther;
  int8_t marker = -1;  ///< Index of the shape marker colour of a filled path; -1 for none.
  pdf::FixedRect box{};
};

/// The comparison content's objects in content order, with the last one in a marker colour.
struct CompareFills {
  std::vector<CompareFill> objects;
  int32_t lastMarked = -1;  ///< Index of the last filled path in a marker colour; -1 for none.
  bool read = false;
};

/// The shape marker colour of a graphics state's fill, as an index into the marker colours;
/// -1 for none.
int32_t MatchMarkerColour(const pdf::GraphicsState& state);

/// Reads every object of the comparison content once; later calls keep what was read.
void ReadCompareFills(CompareFills& fills, pdf::Content compareContent);

}  // namespace vlmx
