// A border of the document as the layout draws it: its pattern, and its width across all the
// lines and gaps that pattern has.
#pragma once

#include <optional>

#include "standins/document/model/border.h"
#include "standins/document/model/document.h"
#include "standins/layout/paragraphs/paragraph_properties.h"

namespace standins::layout {

/// The line of `border` with `spacePoints` between it and the text; none where the border draws
/// nothing. Its width is the file's width of one line, times the lines and gaps of its pattern.
BorderLine BorderLineOf(const document::Document& document, const std::optional<document::Border>& border,
                        double spacePoints);

/// The line of one side of a page border. An art border, drawn with pictures this system does not
/// have, is a solid line as wide as the art would be: the file gives its width in points.
BorderLine PageBorderLineOf(const document::Document& document,
                            const std::optional<document::Border>& border);

}  // namespace standins::layout
