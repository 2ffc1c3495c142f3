/*
 * Gives an item's width in text positions and the characters it reads as. The two switches must
 * stay in step: AppendText adds exactly Length() UTF-16 units, and paragraph offsets rely on that.
 */
#include "standins/document/model/inline.h"

#include "standins/document/model/shape.h"

namespace standins::document {

int32_t Inline::Length() const {
  switch (kind) {
    case InlineKind::Text:
    case InlineKind::Atom:
      return static_cast<int32_t>(text.size());
    case InlineKind::FieldBegin:
    case InlineKind::FieldSeparate:
    case InlineKind::FieldEnd:
    case InlineKind::NoteReference:
    case InlineKind::NoteMark:
      return 1;
    case InlineKind::Shape:
      // An item of kind Shape must have a non-null `object` that really is a Shape, as the cast
      // checks neither.
      return static_cast<const Shape*>(object)->isInline ? 1 : 0;
    default:
      return 0;
  }
}

void Inline::AppendText(std::u16string& out) const {
  switch (kind) {
    case InlineKind::Text:
    case InlineKind::Atom:
      out += text;
      break;
    case InlineKind::FieldBegin:
      out += kFieldBeginChar;
      break;
    case InlineKind::FieldSeparate:
      out += kFieldSeparateChar;
      break;
    case InlineKind::FieldEnd:
      out += kFieldEndChar;
      break;
    case InlineKind::NoteReference:
    case InlineKind::NoteMark:
      out += kNoteChar;
      break;
    case InlineKind::Shape:
      // A floating shape has no width, so it must add no character either.
      if (Length() == 1) out += kInlineShapeChar;
      break;
    default:
      break;
  }
}

}  // namespace standins::document
