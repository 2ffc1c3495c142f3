// A section's page borders as the layout takes them.
#pragma once

#include "standins/document/model/document.h"
#include "standins/document/model/section.h"
#include "standins/layout/input/section_input.h"

namespace standins::layout {

PageBorderInput PageBordersOf(const document::Document& document, const document::PageBorders& borders);

}  // namespace standins::layout
