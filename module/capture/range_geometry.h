// The page geometry of a Word selection or range, from Word's object model alone: a line over
// the page's width at the element's vertical position, the section's page size and orientation.
//
// Coordinates are points with the origin at the lower left and y growing upward:
//   portrait   (0, Y, W, Y)  Y = page height - Word's vertical position
//   landscape  (P, W, P, 0)  P = Word's vertical position
// with W the section's page width. Word errors raise com::Error unless a function says otherwise.
#pragma once

#include <cstdint>
#include <string>

#include "platform/word/forward.h"

namespace vlmx {

/// A line across the page at an element's height.
struct PageLineGeometry {
  float x0 = 0.0f;
  float y0 = 0.0f;
  float x1 = 0.0f;
  float y1 = 0.0f;
  friend bool operator==(const PageLineGeometry&, const PageLineGeometry&) = default;
};

/// Page height used when Word gives none (US Letter).
inline constexpr int32_t kDefaultPageHeight = 792;

void GetSelectionGeometry(PageLineGeometry& geometry, const word::Selection& selection);
void GetRangeGeometry(PageLineGeometry& geometry, const word::Range& range);

/// Whether the page of the selection is landscape: notes and text frames ask the first section.
bool IsSelectionLandscape(const word::Selection& selection);
bool IsRangeLandscape(const word::Range& range);

/// The page height in points; notes, text frames and framed text take the document's page setup.
int32_t GetSelectionPageHeight(const word::Selection& selection);
int32_t GetRangePageHeight(const word::Range& range);

/// The page width in points of the first section, or of the span's own page setup.
int32_t GetSelectionPageWidth(const word::Selection& selection);
int32_t GetRangePageWidth(const word::Range& range);

/// Whether the selection's first section is landscape, by the text orientation of its range for
/// the main text; false when Word cannot tell.
bool IsSelectionSectionLandscape(const word::Selection& selection);

int32_t GetSelectionHorizontalPosition(const word::Selection& selection);
/// Word's vertical position, flipped to the page's bottom-up space unless the section is landscape.
int32_t GetSelectionVerticalPosition(const word::Selection& selection);
int32_t GetRangePageNumber(const word::Range& range);

/// A date or time field (0..99) as two digits: "07", "12".
std::string FormatTwoDigits(int32_t value);

}  // namespace vlmx
