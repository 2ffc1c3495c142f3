// Whether a Word paragraph holds an equation (an m:oMath or m:oMathPara item), which the engine
// reports to the listener so that the styling can treat the element as an equation paragraph.
#pragma once

namespace standins::document {
class Paragraph;
}  // namespace standins::document

namespace standins::engine {

/// Whether the paragraph holds at least one equation.
bool HoldsEquation(const document::Paragraph& paragraph);
/// Whether the paragraph is a display equation: one or more m:oMathPara items and no other text.
/// With the dynamic view its content goes into the element of the paragraph before it.
bool IsDisplayEquationParagraph(const document::Paragraph& paragraph);

}  // namespace standins::engine
