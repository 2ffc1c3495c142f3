// The inline shapes of a paragraph as structure elements of the print route: each shape's
// element with its box on the printed page, its link, its 3D or rich-media annotation and its
// alternative text, handed on through the paragraph and the per-page lists.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "module/media/media_geometry.h"
#include "platform/word/constants.h"
#include "platform/word/forward.h"

namespace vlmx {

class CParagraph;

/// Makes a "InlineShape" element under `paragraphElement` for each inline shape of the Word
/// paragraph. Shapes on one line stand on its common bottom; a shape on a page past the printed
/// ones ends the paragraph, one on no page is skipped, and one whose position Word cannot tell
/// is kept (at the page's margins) only in the main text. Word's failures on the paragraph and
/// on clearing the undo list pass to the caller; a failing shape is given up.
void CollectMediaAnd3DObjects(CParagraph& paragraphElement, const word::Paragraph& paragraph,
                              word::WdStoryType storyType);

/// The widened box of a shape at Word's position (x, y) of its size, standing on the bottom of a
/// line as tall as `lineHeight`; none when Word told neither position outside the main text.
std::optional<WordBox> InlineShapeBox(float x, float y, float width, float height, float lineHeight,
                                      word::WdStoryType storyType);

/// The alternative text as the element's attributes write it: without the marking's marker at
/// its start.
std::u16string AltTextWithoutMarker(const std::u16string& text);

/// The alternative text after a round trip through the ANSI code page; empty when that begins
/// with "?" (a character the code page cannot show, or a question mark).
std::u16string AnsiRoundTripAltText(const std::u16string& text);

}  // namespace vlmx
