/*
 * Exposes the paragraphs of a story to automation callers, as a collection and as single objects.
 * NewParagraphs turns a span of positions into a pair of paragraph indexes, and Item turns a
 * 1-based index back into a model paragraph, which NewParagraph wraps. The collection keeps plain
 * indexes, while a single paragraph keeps an anchor and looks its model paragraph up again on each
 * access. Getters therefore read the current model, and a paragraph that can no longer be found
 * fails at that lookup.
 */
#include "standins/word/paragraphs/paragraphs.h"

#include <algorithm>

#include "platform/word/constants.h"
#include "standins/document/model/document.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/resolve.h"
#include "standins/document/model/story.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/values.h"
#include "standins/word/core/word_table.h"
#include "standins/word/paragraphs/paragraph_decorations.h"
#include "standins/word/paragraphs/paragraph_format.h"
#include "standins/word/range/range.h"
#include "standins/word/styles/style_values.h"

namespace standins::word {

// Both bounds are 0-based and inclusive, so an empty collection is one whose last index is one
// below its first, as in 0 and -1.
Paragraphs::Paragraphs(std::shared_ptr<DocumentState> document, document::Story& story, int32_t first,
                       int32_t last)
    : DocumentBound(std::move(document)), story_(story), first_(first), last_(last) {}

const com::MemberTable& Paragraphs::Members() {
  using M = com::Member<Paragraphs>;
  // The table is a function-local static, built on the first call and shared by later ones. Item
  // carries DISPID_VALUE, which makes it the default member: a caller can index the collection
  // without naming Item.
  static const com::MemberTable table(u"Paragraphs",
                                      EitherWay({
                                          M::Get(u"Count", &Paragraphs::Count),
                                          M::Get(u"First", &Paragraphs::First),
                                          M::Get(u"Last", &Paragraphs::Last),
                                          M::Method(u"Item", com::DISPID_VALUE, &Paragraphs::Item),
                                          M::Get(u"ReadingOrder", &Paragraphs::ReadingOrder),
                                      }));
  return table;
}

// State() runs first for its effect alone, and the comma operator drops its result. Bounds 3 and 5
// give 3 paragraphs. The empty pair 0 and -1 gives 0, and max keeps any lower pair from giving a
// negative count.
int32_t Paragraphs::Count() { return (State(), std::max(0, last_ - first_ + 1)); }

// An empty collection answers null here, where calling Item(1) directly would fail.
com::Ptr<com::IDispatch> Paragraphs::First() { return Count() > 0 ? Item(1) : nullptr; }

com::Ptr<com::IDispatch> Paragraphs::Last() { return Count() > 0 ? Item(Count()) : nullptr; }

com::Ptr<com::IDispatch> Paragraphs::Item(int32_t index) {
  // Count() also runs the State() call, so Item needs none of its own.
  if (index < 1 || index > Count()) NoSuchMember("no such paragraph");
  // Shifts from the caller's 1-based index to the story's 0-based one: with first_ at 3, item 2 is
  // the story's paragraph 4.
  return NewParagraph(Shared(), story_.ParagraphAt(first_ + index - 1));
}

// The paragraph must already belong to a story, since GetStory() is dereferenced. The anchor is
// built from story_, so story_ has to stay declared before start_ in the class: members are
// initialised in declaration order.
Paragraph::Paragraph(std::shared_ptr<DocumentState> document, document::Paragraph& paragraph)
    : DocumentBound(std::move(document)),
      story_(*paragraph.GetStory()),
      start_(story_, story_.StartOf(paragraph), document::Gravity::Before) {}

const com::MemberTable& Paragraph::Members() {
  using M = com::Member<Paragraph>;
  static const com::MemberTable table(u"Paragraph",
                                      EitherWay({
                                          M::Get(u"Range", &Paragraph::Range),
                                          M::Method(u"Next", &Paragraph::Next),
                                          M::Method(u"Previous", &Paragraph::Previous),
                                          M::Property(u"ID", &Paragraph::ID, &Paragraph::SetID),
                                          M::Get(u"Format", &Paragraph::Format),
                                          M::Property(u"Style", &Paragraph::Style, &Paragraph::SetStyle),
                                          M::Get(u"DropCap", &Paragraph::DropCap),
                                          M::Get(u"Borders", &Paragraph::Borders),
                                          M::Get(u"Shading", &Paragraph::Shading),
                                          M::Get(u"Alignment", &Paragraph::Alignment),
                                          M::Get(u"ReadingOrder", &Paragraph::ReadingOrder),
                                          M::Get(u"OutlineLevel", &Paragraph::OutlineLevel),
                                          M::Get(u"LeftIndent", &Paragraph::LeftIndent),
                                          M::Get(u"RightIndent", &Paragraph::RightIndent),
                                          M::Get(u"FirstLineIndent", &Paragraph::FirstLineIndent),
                                          M::Get(u"SpaceBefore", &Paragraph::SpaceBefore),
                                          M::Get(u"SpaceAfter", &Paragraph::SpaceAfter),
                                      }));
  return table;
}

document::Paragraph& Paragraph::Model() const {
  // The base class's Model is hidden by this one, hence the qualified call. It runs before story_
  // is touched, and its result is not needed.
  DocumentBound::Model();
  // Identity rests on the anchor alone: the result is whichever paragraph holds the anchor's
  // position now. The reference should be used at once and not kept across edits.
  const document::Location at = story_.Locate(start_.Position());
  if (at.paragraph == nullptr) Fail(kObjectDeleted, "the paragraph was deleted");
  return *at.paragraph;
}

com::Ptr<com::IDispatch> Paragraph::Range() {
  const document::Paragraph& paragraph = Model();
  const int32_t start = story_.StartOf(paragraph);
  // The range runs from the paragraph's first position for its full length: a start of 40 and a
  // length of 12 give 40 to 52, end excluded.
  return NewRange(Shared(), story_, start, start + paragraph.Length());
}

com::Ptr<com::IDispatch> Paragraph::Next(std::optional<int32_t> count) {
  // An omitted count means one step. A null from ParagraphAt passes through NewParagraph as a null
  // object, not as an error.
  const int32_t index = story_.IndexOf(Model()) + count.value_or(1);
  return NewParagraph(Shared(), story_.ParagraphAt(index));
}

com::Ptr<com::IDispatch> Paragraph::Previous(std::optional<int32_t> count) {
  const int32_t index = story_.IndexOf(Model()) - count.value_or(1);
  // A step before the story's beginning is answered here, without asking ParagraphAt for a
  // negative index: from index 2, a count of 3 gives -1 and so null.
  return index < 0 ? nullptr : NewParagraph(Shared(), story_.ParagraphAt(index));
}

std::u16string Paragraph::ID() { return Model().id; }

void Paragraph::SetID(const std::u16string& id) {
  // Resolving the paragraph first makes a deleted one fail before the editor is asked for
  // anything. The change goes through the editor, not straight into the model's id field.
  document::Paragraph& paragraph = Model();
  State().Editor().SetParagraphId(paragraph, id);
}

com::Ptr<com::IDispatch> Paragraph::Format() {
  // Called only for its check: a deleted paragraph fails here, before a format object is made for
  // it.
  Model();
  // One position is enough to name the paragraph, so the span is the anchor's position and the
  // next, such as 40 to 41, whatever the paragraph's length.
  return NewParagraphFormat(
      std::make_shared<ParagraphSpanFormat>(Shared(), story_, start_.Position(), start_.Position() + 1),
      Self());
}

com::Variant Paragraph::Style() {
  // DocumentBound::Model() is the document and the plain Model() is this paragraph. With no style
  // found the caller gets an empty Variant.
  const document::Style* style = document::ParagraphStyleOf(DocumentBound::Model(), Model());
  return style != nullptr ? StyleVariant(Shared(), *style) : com::Variant();
}

void Paragraph::SetStyle(const com::Variant& style) {
  // Looked up before StyleNamed runs, so for a deleted paragraph the failure is about the
  // paragraph and not about the style.
  document::Paragraph& paragraph = Model();
  ApplyParagraphStyle(State(), paragraph, StyleNamed(State(), style));
}

com::Ptr<com::IDispatch> Paragraph::DropCap() { return NewDropCap(Shared(), Model()); }

com::Ptr<com::IDispatch> Paragraph::Borders() { return NewParagraphBorders(Shared(), Model()); }

com::Ptr<com::IDispatch> Paragraph::Shading() { return NewParagraphShading(Shared(), Model()); }

// This getter and the ones below work out the paragraph's whole set of values and pick one field.
// Nothing is kept between calls, so a read after an edit sees the new value.
int32_t Paragraph::Alignment() { return ParagraphValues(State(), Model()).alignment; }

int32_t Paragraph::ReadingOrder() { return ParagraphValues(State(), Model()).readingOrder; }

int32_t Paragraph::OutlineLevel() { return ParagraphValues(State(), Model()).outlineLevel; }

double Paragraph::LeftIndent() { return ParagraphValues(State(), Model()).leftIndent; }

double Paragraph::RightIndent() { return ParagraphValues(State(), Model()).rightIndent; }

double Paragraph::FirstLineIndent() { return ParagraphValues(State(), Model()).firstLineIndent; }

double Paragraph::SpaceBefore() { return ParagraphValues(State(), Model()).spaceBefore; }

double Paragraph::SpaceAfter() { return ParagraphValues(State(), Model()).spaceAfter; }

com::Ptr<com::IDispatch> NewParagraph(const std::shared_ptr<DocumentState>& document,
                                      document::Paragraph* paragraph) {
  // Lets callers pass the result of a lookup straight in, without testing it first.
  if (paragraph == nullptr) return nullptr;
  return com::Make<Paragraph>(document, *paragraph);
}

com::Ptr<com::IDispatch> NewParagraphs(const std::shared_ptr<DocumentState>& document, document::Story& story,
                                       int32_t start, int32_t end) {
  // A story without paragraphs gets the empty pair of bounds. Returning here also keeps the
  // lookups below from dereferencing a paragraph that does not exist.
  if (story.ParagraphCount() == 0) return com::Make<Paragraphs>(document, story, 0, -1);
  const int32_t first = story.IndexOf(*story.Locate(start).paragraph);
  // The end is exclusive, so the last position inside is end - 1: a span 10 to 20 leaves out a
  // paragraph that starts at 20. A collapsed span has no such position and takes the paragraph at
  // its start.
  const int32_t last = end > start ? story.IndexOf(*story.Locate(end - 1).paragraph) : first;
  return com::Make<Paragraphs>(document, story, first, last);
}

}  // namespace standins::word
