// Shading and borders of a paragraph fragment.
#pragma once

#include <vector>

#include "standins/layout/pages/page.h"

namespace standins::layout {

/// The shading and border rectangles of `fragment`, whose lines are placed; a border at a cut
/// (a continued top or a continuing bottom) is left out.
std::vector<Decoration> DecorationsOf(const ParagraphFragment& fragment);

/// Moves every rectangle of `item`, and of what it holds, by (`dx`, `dy`).
void Translate(PageItem& item, double dx, double dy);

}  // namespace standins::layout
