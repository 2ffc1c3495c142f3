// Small operations of the paragraph walker on Word's Selection and on text: a bookmark's
// destination from Word's layout, the title form of a text, the skip past leading blanks, and
// the content-control test.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/word/forward.h"

namespace vlmx {

class DocPrepContext;
struct MarkedElement;

/// The page setup that rebasing onto the reference page reads, in whole points.
struct PageFrame {
  int32_t height = 792;
  int32_t width = 612;
  int32_t left = 0;
  int32_t right = 0;
  int32_t top = 0;
  int32_t bottom = 0;
};

/// A destination box before and after rebasing, in whole points.
struct DestinationBox {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

/// Fills the record's page, page width and box from Word's layout of the Selection: a line over
/// the page width at the Selection's height (PDF space, y upwards), rebased onto a Letter page
/// when the paper is not of a standard size. When only a page range is converted, the page
/// counts from its first page. Word's failures outside the page-setup reads throw com::Error.
void GetSelectionPosition(const word::Selection& selection, MarkedElement& record);

/// The box for a position y (PDF space) on a page of width w; `needsMap` rebases it onto the
/// 612 by 792 point page, taking half the spare room as the shift when the margins are zero.
DestinationBox DestinationOf(int32_t y, int32_t w, bool landscape, bool needsMap, const PageFrame& frame);

/// The title form of a text: tabs become spaces, other control characters go; empty when no
/// character above the space is left.
std::u16string RemoveControlCharacters(std::u16string_view text);

/// Collapses the Selection to its start and moves it past the leading blanks of its text,
/// unless the text is all blanks.
void SkipLeadingWhitespace(const word::Selection& selection);

/// Whether the range lies inside a content control (on Word before 2013, inside the last one
/// that starts before the range's end).
bool InContentControl(DocPrepContext& context, const word::Range& range);

}  // namespace vlmx
