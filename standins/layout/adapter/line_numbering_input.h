// Line numbering of the document model as the layout receives it.
#pragma once

#include "standins/layout/input/section_input.h"
#include "standins/layout/shaping/text_style.h"

namespace standins::document {
class Document;
struct LineNumbering;
}  // namespace standins::document

namespace standins::layout {

/// A section's line numbering in points, "auto" distance resolved.
LineNumbering LineNumberingOf(const document::LineNumbering& numbering);

/// The formatting of line numbers: the "Line Number" character style over the default paragraph
/// style, or that style's font alone where the file has no such style.
TextStyle LineNumberStyleOf(const document::Document& document);

}  // namespace standins::layout
