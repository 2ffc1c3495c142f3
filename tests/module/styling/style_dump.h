// A readable dump of a tag tree with the dynamic-view styles of its elements.
#pragma once

#include <string>

#include "platform/pdf/handles.h"

namespace styling_test {

/// The tag tree as the engine's dump shows it (types, own text, the decoration query), each line
/// followed by the element's classes in [] and its style properties in <>, such as
/// <background-color=rgba(255, 0, 0,1.000000) margin-left=10>.
std::string DumpStyledTree(pdf::Document document, pdf::DynamicView view);

}  // namespace styling_test
