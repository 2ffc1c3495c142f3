// The shading, highlight and border steps of the element styling.
#pragma once

#include <string>

#include "module/styling/word_color.h"
#include "platform/word/paragraphs.h"

namespace vlmx {

class BorderedGroupSink;
class CDynamicViewStyler;
struct ElementStylingState;
struct ParagraphMaps;

/// The CSS background text of shading: "rgba(r, g, b,a)" with alpha as "%f" writes it.
std::string ShadingBackgroundText(const RgbComponents& rgb, double alpha);
/// The CSS colour text of a border: "rgb(r, g, b)".
std::string BorderColorText(const RgbComponents& rgb);
/// The width text of a Word line width in eighths of a point: "0.500000pt" for 4.
std::string BorderWidthText(int32_t eighths);

/// The paragraph's shading as a background colour (and the list item's).
void StyleParagraphShading(CDynamicViewStyler& styler, ElementStylingState& state);
/// A highlight of the paragraph as a whole, or the runs of a mixed one.
void StyleParagraphHighlight(CDynamicViewStyler& styler, ElementStylingState& state,
                             const word::Paragraph& paragraph, const ParagraphMaps& maps);
/// The paragraph's border sides, or its box border as a bordered group.
void StyleParagraphBorders(CDynamicViewStyler& styler, ElementStylingState& state,
                           const word::Paragraph& paragraph, BorderedGroupSink* groups);

}  // namespace vlmx
