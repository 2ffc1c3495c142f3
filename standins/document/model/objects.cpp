/*
 * Keeps each object's pointers to the paragraphs that hold its marks up to date as items move.
 * Each kind of mark sets its own pointer, because a range may begin in one paragraph and end in
 * another; other kinds are ignored.
 */
#include "standins/document/model/objects.h"

#include "standins/document/model/shape.h"

namespace standins::document {

void Field::Rehome(InlineKind kind, Paragraph* paragraph) {
  if (kind == InlineKind::FieldBegin) beginHome = paragraph;
  if (kind == InlineKind::FieldSeparate) separateHome = paragraph;
  if (kind == InlineKind::FieldEnd) endHome = paragraph;
}

void Note::Rehome(InlineKind kind, Paragraph* paragraph) {
  // NoteMark is left out on purpose of the pointer: it stands in the note's own text, and
  // `referenceHome` tracks the reference.
  if (kind == InlineKind::NoteReference) referenceHome = paragraph;
}

void Bookmark::Rehome(InlineKind kind, Paragraph* paragraph) {
  if (kind == InlineKind::BookmarkStart) startHome = paragraph;
  if (kind == InlineKind::BookmarkEnd) endHome = paragraph;
}

void Comment::Rehome(InlineKind kind, Paragraph* paragraph) {
  if (kind == InlineKind::CommentStart) startHome = paragraph;
  if (kind == InlineKind::CommentEnd) endHome = paragraph;
  if (kind == InlineKind::CommentReference) referenceHome = paragraph;
}

void ContentControl::Rehome(InlineKind kind, Paragraph* paragraph) {
  if (kind == InlineKind::ControlStart) startHome = paragraph;
  if (kind == InlineKind::ControlEnd) endHome = paragraph;
}

// A shape has a single item, so the kind makes no difference.
void Shape::Rehome(InlineKind, Paragraph* paragraph) { home = paragraph; }

}  // namespace standins::document
