// Removing shapes and frames as undo steps, and putting them back.
#pragma once

namespace standins::document {
class Paragraph;
class Shape;
}  // namespace standins::document

namespace standins::word {

class DocumentState;

/// Removes a shape from its paragraph and records one undo step that puts it back.
void RemoveShapeUndoably(DocumentState& document, document::Shape& shape);
/// Takes a paragraph out of its frame and records one undo step that sets the frame again.
void RemoveFrameUndoably(DocumentState& document, document::Paragraph& paragraph);

}  // namespace standins::word
