// The content of a text box: its paragraphs and lists styled from the paragraphs of the Word
// shape that the text box's identifier names.
#pragma once

#include <string>

#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// Styles the "P", heading and "L" kids of `textBox` from the paragraphs of the text frame of the
/// Word shape that `identifier` names (already cut at "#y"), in order. A Word or host error, or
/// more kids than the frame has paragraphs, ends the walk; what was styled stays.
void TagTextBoxContent(TaggingContext& context, pdf::Element textBox, std::string identifier);

}  // namespace vlmx
