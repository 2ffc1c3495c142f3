// Field.Update: working a field's result out again from the document and its layout.
#pragma once

namespace standins::document {
class Field;
class Story;
}  // namespace standins::document

namespace standins::word {

class DocumentState;

/// Writes the field's result anew; false when the field is locked, has no result or is of a
/// kind whose result is not worked out here (only NUMPAGES and PAGEREF are).
bool UpdateField(DocumentState& document, document::Story& story, document::Field& field);

}  // namespace standins::word
