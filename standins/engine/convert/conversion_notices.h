// What a conversion left out of the PDF, kept for the program that shows it to the user.
#pragma once

#include <cstdint>
#include <vector>

namespace standins::engine {

/// What kind of object was left out.
enum class UndrawnKind : uint8_t { Chart, Diagram };

/// An object that was laid out but not drawn: only its frame holds its place.
struct UndrawnNotice {
  int32_t page = 0;  ///< From 1, in the document's pages.
  UndrawnKind kind = UndrawnKind::Chart;
};

/// Forgets the notices of earlier conversions.
void ClearConversionNotices();
/// The objects the conversions since the last clearing did not draw, in page order.
std::vector<UndrawnNotice> UndrawnNotices();

/// Records an object on `page` (from 1) that is not drawn.
void NoteUndrawnObject(int32_t page, UndrawnKind kind);

}  // namespace standins::engine
