// Paragraph formatting of the document model as the layout sets it.
#pragma once

#include "standins/layout/paragraphs/paragraph_properties.h"

namespace standins::document {
class Document;
class Paragraph;
class ListLabels;
}  // namespace standins::document

namespace standins::layout {

class RunStyles;

/// The resolved properties of `paragraph`, with its list label from `labels`.
ParagraphProperties LayoutPropertiesOf(const document::Document& document,
                                       const document::Paragraph& paragraph,
                                       const document::ListLabels& labels, RunStyles& styles);

}  // namespace standins::layout
