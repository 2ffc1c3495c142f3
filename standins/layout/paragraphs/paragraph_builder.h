// Lays a paragraph out into lines: label, shaping, breaking, spacing and markers.
#pragma once

#include <memory>

#include "standins/layout/cache/paragraph_cache.h"
#include "standins/layout/fonts/font_resolver.h"
#include "standins/layout/input/paragraph_block.h"
#include "standins/layout/lines/line_breaker.h"
#include "standins/layout/paragraphs/paragraph_layout.h"
#include "standins/layout/shaping/shaped_paragraph.h"

namespace standins::layout {

class ShapesAhead;

/// The lines of `block` in a column `boxWidth` points wide; `frames` narrows lines beside
/// floating objects, and `cache` keeps the lines of paragraphs seen before; either may be null.
ParagraphLayout LayOutParagraph(const ParagraphBlock& block, double boxWidth, FontResolver& fonts,
                                const LineFrameSource* frames = nullptr, ParagraphCache* cache = nullptr);

/// The same lines for `block` of `story`, made once and shared by the pages that show them and
/// the cache; `shapesAhead`, when given, may hold the shape of `block` made ahead.
std::shared_ptr<ParagraphLayout> MakeParagraphLayout(const ParagraphBlock& block, StoryId story,
                                                     double boxWidth, FontResolver& fonts,
                                                     const LineFrameSource* frames, ParagraphCache* cache,
                                                     ShapesAhead* shapesAhead = nullptr);

/// The shape of `block` (markers already taken out) as its layout shapes it: its list label in
/// front, positions counted from its start.
ShapedParagraph ShapeParagraphBlock(const ParagraphBlock& block, FontResolver& fonts);

/// The lines of `block` (markers already taken out) from `shaped`, its shape, in a column
/// `boxWidth` points wide with nothing beside it, as `MakeParagraphLayout` breaks them before it
/// types markers in; the resolver is not told of the faces they draw with.
ParagraphLayout BreakShapedParagraph(const ParagraphBlock& block, double boxWidth,
                                     const ShapedParagraph& shaped, FontResolver& fonts);

/// Gives `line` its height and baseline under the paragraph's line spacing and grid.
void ApplyLineSpacing(Line& line, const ParagraphProperties& properties);

}  // namespace standins::layout
