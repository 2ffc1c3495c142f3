/*
 * Carries out the text, position, movement and comparison members that Range and Selection have in
 * common. Each works on the live span from Target(), so a change shows at once in the object that
 * owns it. Inserted text goes through TypeAt and InsertText to the document's editor, and unit
 * moves go through MoveByUnits. The methods that set or move the ends update the span first and
 * call Moved() afterwards, so that the hook sees the new place.
 */
#include "standins/word/range/span_object.h"

#include <algorithm>

#include "platform/word/constants.h"
#include "standins/document/model/document.h"
#include "standins/document/model/story.h"
#include "standins/word/core/errors.h"
#include "standins/word/document/document.h"
#include "standins/word/document/document_state.h"
#include "standins/word/font/font.h"
#include "standins/word/font/span_font.h"
#include "standins/word/paragraphs/paragraphs.h"
#include "standins/word/range/characters.h"
#include "standins/word/range/information.h"
#include "standins/word/range/range.h"
#include "standins/word/range/stories.h"
#include "standins/word/range/units.h"
#include "standins/word/range/word_text.h"

namespace standins::word {
namespace {

using ::word::WdUnits;

// The unit that the moves and Delete use when the caller gives none.
constexpr int32_t kCharacterUnit = static_cast<int32_t>(WdUnits::Character);

/// The span a dispatch object stands for, when it is a Range or Selection of this process.
SpanObject* SpanOf(const com::Ptr<com::IDispatch>& object) { return dynamic_cast<SpanObject*>(object.Get()); }

}  // namespace

void InsertText(DocumentState& document, document::Story& story, int32_t position, const std::u16string& text,
                std::shared_ptr<const document::CharacterProperties> format) {
  try {
    document.Editor().InsertText(story, position, text, std::move(format));
  } catch (const std::invalid_argument& error) {
    // Turns the editor's invalid_argument into the command failure that callers of the object
    // model receive; other exceptions pass through unchanged.
    Fail(kCommandFailed, error.what());
  }
}

int32_t SpanObject::Start() { return (State(), Target().Start()); }

void SpanObject::SetStart(int32_t value) {
  State();
  Target().SetStart(value);
  Moved();
}

int32_t SpanObject::End() { return (State(), Target().End()); }

void SpanObject::SetEnd(int32_t value) {
  State();
  Target().SetEnd(value);
  Moved();
}

void SpanObject::SetRange(int32_t start, int32_t end) {
  State();
  Target().Set(start, end);
  Moved();
}

std::u16string SpanObject::Text() {
  State();
  const Span& span = Target();
  if (span.Collapsed()) {
    // A collapsed Range has no text, but a collapsed Selection reports the character after it: at
    // 5 it reads [5, 6).
    if (!IsSelection()) return {};
    return WordText(span.Story(), span.Start(), span.Start() + 1);
  }
  return WordText(span.Story(), span.Start(), span.End());
}

int32_t SpanObject::TypeAt(int32_t position, const std::u16string& text) {
  if (text.empty()) return 0;
  Span& span = Target();
  // The format is looked up before the insertion, while the text around the position is still as
  // it was.
  std::shared_ptr<const document::CharacterProperties> format = TypingFormatAt(span.Story(), position);
  InsertText(State(), span.Story(), position, text, std::move(format));
  // Counts UTF-16 units, the same measure the callers add to span positions; a character outside
  // the basic plane counts as two.
  return static_cast<int32_t>(text.size());
}

void SpanObject::SetText(const std::u16string& text) {
  State();
  Span& span = Target();
  const int32_t start = span.Start();
  // Deleting first means the new text takes its format from what remains around start.
  if (!span.Collapsed()) State().Editor().Delete(span.Story(), start, span.End());
  const int32_t typed = TypeAt(start, text);
  // Typed text falls outside the anchors, so the span is set over it by hand: replacing [4, 9)
  // with "abc" leaves [4, 7).
  span.Set(start, start + typed);
  Moved();
}

int32_t SpanObject::StoryType() { return StoryTypeOf(Model(), Target().Story()); }

void SpanObject::Collapse(std::optional<int32_t> direction) {
  State();
  // A missing direction means the start; any value other than Start collapses to the end.
  Target().Collapse(direction.value_or(static_cast<int32_t>(::word::WdCollapseDirection::Start)) ==
                    static_cast<int32_t>(::word::WdCollapseDirection::Start));
  Moved();
}

int32_t SpanObject::Move(std::optional<int32_t> unit, std::optional<int32_t> count) {
  DocumentState& document = State();
  Span& span = Target();
  const int32_t units = unit.value_or(kCharacterUnit), steps = count.value_or(1);
  if (steps == 0) return 0;
  int32_t moved = 0, remaining = steps;
  if (!span.Collapsed()) {
    // Movement begins from the end that faces the direction of travel.
    const int32_t at = steps > 0 ? span.End() : span.Start();
    span.Set(at, at);
    // Collapsing onto a unit's boundary counts as the first unit moved.
    if (at == UnitAround(document, span.Story(), at, units).first) {
      moved = steps > 0 ? 1 : -1;
      // For [3, 7) by character and count 1, collapsing to 7 uses up the only step: remaining
      // becomes 0 and the result is 1. By word, with 7 in mid-word, nothing is used up and the
      // full count still has to be moved.
      remaining -= moved;
    }
  }
  const UnitMove move = MoveByUnits(document, span.Story(), span.Start(), units, remaining);
  span.Set(move.position, move.position);
  Moved();
  return moved + move.moved;
}

int32_t SpanObject::MoveStart(std::optional<int32_t> unit, std::optional<int32_t> count) {
  DocumentState& document = State();
  Span& span = Target();
  const UnitMove move =
      MoveByUnits(document, span.Story(), span.Start(), unit.value_or(kCharacterUnit), count.value_or(1));
  // SetStart pushes the end along when the start passes it, so the span never turns inside out.
  span.SetStart(move.position);
  Moved();
  return move.moved;
}

int32_t SpanObject::MoveEnd(std::optional<int32_t> unit, std::optional<int32_t> count) {
  DocumentState& document = State();
  Span& span = Target();
  const int32_t units = unit.value_or(kCharacterUnit), steps = count.value_or(1);
  UnitMove move = MoveByUnits(document, span.Story(), span.End(), units, steps);
  // The end may pass the last insertion point and take in the story's last mark.
  if (steps > move.moved && move.position == LastInsertionPoint(span.Story()) &&
      span.End() <= move.position) {
    // If the last insertion point is 9 in a story of length 10, an end at 9 cannot move by units;
    // it is put at 10 and counted as one more unit. The test on span.End() keeps an end already
    // beyond that point from being counted again.
    move.position = span.Story().Length();
    ++move.moved;
  }
  span.SetEnd(move.position);
  Moved();
  return move.moved;
}

void SpanObject::Select() {
  DocumentState& document = State();
  SelectionState& selection = document.Selection();
  const Span& span = Target();
  // Selecting the selection itself changes nothing, so a selected shape stays selected.
  if (&selection.span == &span) return;
  selection.shape = nullptr;
  // Copies the positions into the selection's own span; moving this range later does not move the
  // selection.
  selection.span.MoveTo(span.Story(), span.Start(), span.End());
}

bool SpanObject::InRange(com::Ptr<com::IDispatch> other) {
  State();
  SpanObject* outer = SpanOf(other);
  // SpanOf gives null for a null pointer or a foreign object. The lines below rely on Fail not
  // returning.
  if (outer == nullptr) Fail(com::DISP_E_TYPEMISMATCH, "InRange takes a Range");
  const Span& inner = Target();
  const Span& around = outer->Target();
  // Shared edges count as inside, so a span lies in itself, and [5, 5) lies in [2, 5).
  return &inner.Story() == &around.Story() && around.Start() <= inner.Start() && inner.End() <= around.End();
}

bool SpanObject::InStory(com::Ptr<com::IDispatch> other) {
  State();
  SpanObject* story = SpanOf(other);
  if (story == nullptr) Fail(com::DISP_E_TYPEMISMATCH, "InStory takes a Range");
  return &Target().Story() == &story->Target().Story();
}

bool SpanObject::IsEqual(com::Ptr<com::IDispatch> other) {
  State();
  SpanObject* same = SpanOf(other);
  if (same == nullptr) Fail(com::DISP_E_TYPEMISMATCH, "IsEqual takes a Range");
  const Span& a = Target();
  const Span& b = same->Target();
  return &a.Story() == &b.Story() && a.Start() == b.Start() && a.End() == b.End();
}

void SpanObject::InsertBefore(const std::u16string& text) {
  State();
  Span& span = Target();
  const int32_t start = span.Start(), end = span.End();
  const int32_t typed = TypeAt(start, text);
  // Text typed at the start pushes the start anchor past it, so the old start is restored to take
  // the text in: two characters before [3, 7) give [3, 9).
  span.Set(start, end + typed);
}

void SpanObject::InsertAfter(const std::u16string& text) {
  State();
  Span& span = Target();
  const int32_t start = span.Start(), end = span.End();
  const int32_t typed = TypeAt(end, text);
  // The end anchor stays in front of the new text, so the end is moved over it explicitly.
  span.Set(start, end + typed);
}

void SpanObject::InsertParagraphAfter() { InsertAfter(u"\r"); }

void SpanObject::Delete(std::optional<int32_t> unit, std::optional<int32_t> count) {
  DocumentState& document = State();
  Span& span = Target();
  int32_t start = span.Start(), end = span.End();
  if (start == end) {
    // Unit and count matter only for a collapsed span; one that holds text is deleted whole,
    // whatever they say.
    const UnitMove move =
        MoveByUnits(document, span.Story(), start, unit.value_or(kCharacterUnit), count.value_or(1));
    end = std::max(start, move.position);
  }
  document.Editor().Delete(span.Story(), start, end);
  span.Set(start, start);
  Moved();
}

com::Variant SpanObject::Information(int32_t kind) { return InformationOf(State(), Target(), kind); }

com::Ptr<com::IDispatch> SpanObject::Duplicate() {
  const Span& span = Target();
  return NewRange(Shared(), (State(), span.Story()), span.Start(), span.End());
}

com::Ptr<com::IDispatch> SpanObject::Font() {
  State();
  // Only a Selection passes its state on to SpanFont; for a Range the pointer is null.
  SelectionState* selection = IsSelection() ? &State().Selection() : nullptr;
  return NewFont(std::make_shared<SpanFont>(Shared(), Target(), selection), Self());
}

void SpanObject::SetFont(com::Ptr<com::IDispatch> font) {
  State();
  SelectionState* selection = IsSelection() ? &State().Selection() : nullptr;
  // A temporary target over this span: CopyFont writes the given font's values through it.
  SpanFont target(Shared(), Target(), selection);
  CopyFont(font, target);
}

com::Ptr<com::IDispatch> SpanObject::Paragraphs() {
  State();
  const Span& span = Target();
  return NewParagraphs(Shared(), span.Story(), span.Start(), span.End());
}

com::Ptr<com::IDispatch> SpanObject::Characters() {
  State();
  return NewCharacters(Shared(), Target());
}

com::Ptr<com::IDispatch> SpanObject::Document() { return (State(), NewDocumentObject(Shared())); }

}  // namespace standins::word
