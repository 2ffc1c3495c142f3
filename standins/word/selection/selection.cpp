/*
 * Carries out what a script asks of a document window's selection: typing, key-like moves, jumps
 * and queries. A Selection object keeps no position of its own; each call reaches the
 * SelectionState held by the DocumentState, so a move made through one object shows in all others
 * of that document. Movements work out a new position with the unit helpers and write it into the
 * shared span. Typing, moving and jumping also let go of a selected floating shape, which
 * otherwise takes precedence over the span in Type and ShapeRange.
 */
#include "standins/word/selection/selection.h"

#include <cstdlib>

#include "platform/word/constants.h"
#include "standins/document/model/document.h"
#include "standins/document/model/story.h"
#include "standins/word/application/application_state.h"
#include "standins/word/core/word_table.h"
#include "standins/word/find/find_criteria.h"
#include "standins/word/font/span_font.h"
#include "standins/word/range/go_to.h"
#include "standins/word/range/range.h"
#include "standins/word/range/span_members.h"
#include "standins/word/range/units.h"
#include "standins/word/selection/selection_state.h"
#include "standins/word/shapes/shapes.h"

namespace standins::word {
namespace {

using ::word::WdUnits;

// The one `extend` value that stretches the selection; an omitted argument or other number makes a
// plain move.
constexpr int32_t kExtend = static_cast<int32_t>(::word::WdMovementType::Extend);
/// WdSelectionType: an insertion point, selected text, a floating shape.
constexpr int32_t kInsertionPoint = 1, kSelectedText = 2, kSelectedShape = 8;

std::vector<com::MemberEntry> SelectionEntries() {
  using M = com::Member<Selection>;
  using S = Selection;
  std::vector<com::MemberEntry> entries = SpanMembers<Selection>();
  // The elements of an initializer list are const, so the loop takes each by value; that copy can
  // then be moved into the vector.
  for (auto entry : {
           M::Get(u"Range", &S::Range),
           M::Method(u"TypeText", &S::TypeText),
           M::Method(u"TypeParagraph", &S::TypeParagraph),
           M::Method(u"HomeKey", &S::HomeKey),
           M::Method(u"EndKey", &S::EndKey),
           M::Method(u"MoveLeft", &S::MoveLeft),
           M::Method(u"MoveRight", &S::MoveRight),
           M::Method(u"MoveDown", &S::MoveDown),
           M::Method(u"MoveUp", &S::MoveUp),
           M::Method(u"GoTo", &S::GoTo),
           M::Get(u"Type", &S::Type),
           M::Get(u"Active", &S::Active),
       }) {
    entries.push_back(std::move(entry));
  }
  return EitherWay(std::move(entries));
}

}  // namespace

Selection::Selection(std::shared_ptr<DocumentState> document) : SpanObject(std::move(document)) {}

const com::MemberTable& Selection::Members() {
  static const com::MemberTable table(u"Selection", SelectionEntries());
  return table;
}

bool Selection::Active() {
  DocumentState& document = State();
  const std::shared_ptr<ApplicationState> application = document.Application();
  // Compares identity, not content: two states of equal text are still different windows. Without
  // an application the answer is false.
  return application && application->Active().get() == &document;
}

SelectionState& Selection::Selected() { return State().Selection(); }

Span& Selection::Target() { return Selected().span; }

FindCriteria& Selection::Criteria() {
  SelectionState& selection = Selected();
  if (!selection.find) selection.find = std::make_shared<FindCriteria>();
  return *selection.find;
}

// Only the shape needs clearing. The pending font may stay, because SelectionState::Pending()
// compares its recorded place with the span before handing it out.
void Selection::Moved() { Selected().shape = nullptr; }

com::Ptr<com::IDispatch> Selection::Range() {
  const Span& span = Target();
  return NewRange(Shared(), span.Story(), span.Start(), span.End());
}

void Selection::TypeText(const std::u16string& text) {
  SelectionState& selection = Selected();
  Span& span = selection.span;
  // Copied before any edit, since Pending() answers only while the span is collapsed at the
  // recorded place. For the same reason a pending font and the deletion below exclude each other.
  const std::optional<document::CharacterProperties> pending =
      selection.Pending() != nullptr ? std::optional(*selection.Pending()) : std::nullopt;
  const int32_t start = span.Start();
  if (!span.Collapsed()) State().Editor().Delete(span.Story(), start, span.End());
  // Looked up after the deletion, so the format comes from the text that remains around `start`.
  std::shared_ptr<const document::CharacterProperties> format = TypingFormatAt(span.Story(), start);
  if (pending) {
    // The format found is shared and const, so the pending font is laid over a copy; changing the
    // original would reach whatever else uses it.
    auto typed =
        std::make_shared<document::CharacterProperties>(format ? *format : document::CharacterProperties{});
    typed->OverlayWith(*pending);
    typed->edited = true;
    format = std::move(typed);
  }
  InsertText(State(), span.Story(), start, text, std::move(format));
  // Counted in UTF-16 units: typing \"abc\" at 5 leaves the insertion point at 8.
  const int32_t end = start + static_cast<int32_t>(text.size());
  span.Set(end, end);
  selection.DropPending();
  selection.shape = nullptr;
}

void Selection::TypeParagraph() { TypeText(u"\r"); }

int32_t Selection::HomeKey(std::optional<int32_t> unit, std::optional<int32_t> extend) {
  SelectionState& selection = Selected();
  Span& span = selection.span;
  // With a shape selected, the unit and `extend` are ignored: the selection goes to the start of
  // the main story and reports no distance.
  if (selection.shape != nullptr) {
    document::Story& main = Model().Main();
    selection.shape = nullptr;
    span.MoveTo(main, 0, 0);
    return 0;
  }
  const int32_t units = unit.value_or(static_cast<int32_t>(WdUnits::Line));
  const int32_t before = span.Start();
  const int32_t home = units == static_cast<int32_t>(WdUnits::Story)
                           ? 0
                           : UnitAround(State(), span.Story(), span.Start(), units).first;
  span.Set(home, extend.value_or(0) == kExtend ? span.End() : home);
  return std::abs(before - home);
}

int32_t Selection::EndKey(std::optional<int32_t> unit, std::optional<int32_t> extend) {
  Span& span = Target();
  Moved();
  const int32_t units = unit.value_or(static_cast<int32_t>(WdUnits::Line));
  const int32_t before = span.End();
  int32_t end = LastInsertionPoint(span.Story());
  if (units != static_cast<int32_t>(WdUnits::Story)) {
    // The unit's end is exclusive, so one is taken off to stay before its last character: a line
    // [10, 25) gives 24. The minimum keeps the result from passing the story's last insertion
    // point.
    end = std::min(end, UnitAround(State(), span.Story(), span.End(), units).second - 1);
  }
  span.Set(extend.value_or(0) == kExtend ? span.Start() : end, end);
  return std::abs(end - before);
}

int32_t Selection::Step(int32_t unit, int32_t count, bool extend, bool collapseIsFree) {
  DocumentState& document = State();
  Span& span = Target();
  Moved();
  if (!extend && !span.Collapsed()) {
    // The selection collapses towards the move; sideways that costs the first unit.
    const int32_t at = count < 0 ? span.Start() : span.End();
    span.Set(at, at);
    // With [5, 9) selected, moving right by 1 only collapses to 9 and returns 1; moving left by 3
    // collapses to 5, goes 2 further and yields -3. Moving down by 1 collapses to 9, then still
    // goes a whole unit.
    const int32_t rest = collapseIsFree ? count : count < 0 ? count + 1 : count - 1;
    const UnitMove move = MoveByUnits(document, span.Story(), at, unit, rest);
    span.Set(move.position, move.position);
    return (collapseIsFree ? 0 : count < 0 ? -1 : 1) + move.moved;
  }
  const int32_t from = count < 0 ? span.Start() : span.End();
  const UnitMove move = MoveByUnits(document, span.Story(), from, unit, count);
  if (!extend) {
    span.Set(move.position, move.position);
  } else if (count < 0) {
    // When extending, the direction picks the edge that moves, and the opposite edge stays.
    span.SetStart(move.position);
  } else {
    span.SetEnd(move.position);
  }
  return move.moved;
}

int32_t Selection::MoveLeft(std::optional<int32_t> unit, std::optional<int32_t> count,
                            std::optional<int32_t> extend) {
  // Step counts backward moves as negative, so the count is negated going in and the result coming
  // out: a full move left by 3 returns 3.
  return -Step(unit.value_or(static_cast<int32_t>(WdUnits::Character)), -count.value_or(1),
               extend.value_or(0) == kExtend);
}

int32_t Selection::MoveRight(std::optional<int32_t> unit, std::optional<int32_t> count,
                             std::optional<int32_t> extend) {
  return Step(unit.value_or(static_cast<int32_t>(WdUnits::Character)), count.value_or(1),
              extend.value_or(0) == kExtend);
}

int32_t Selection::MoveDown(std::optional<int32_t> unit, std::optional<int32_t> count,
                            std::optional<int32_t> extend) {
  return Step(unit.value_or(static_cast<int32_t>(WdUnits::Line)), count.value_or(1),
              extend.value_or(0) == kExtend, true);
}

int32_t Selection::MoveUp(std::optional<int32_t> unit, std::optional<int32_t> count,
                          std::optional<int32_t> extend) {
  return -Step(unit.value_or(static_cast<int32_t>(WdUnits::Line)), -count.value_or(1),
               extend.value_or(0) == kExtend, true);
}

com::Ptr<com::IDispatch> Selection::GoTo(std::optional<int32_t> what, std::optional<int32_t> which,
                                         std::optional<int32_t> count, std::optional<com::Variant> name) {
  // The target is worked out from the current span, so this must come before the span is moved.
  const GoToTarget target = FindGoToTarget(State(), Target(), GoToRequest{what, which, count, name});
  Moved();
  Target().MoveTo(*target.story, target.start, target.end);
  return Range();
}

int32_t Selection::Type() {
  SelectionState& selection = Selected();
  if (selection.shape != nullptr) return kSelectedShape;
  return selection.span.Collapsed() ? kInsertionPoint : kSelectedText;
}

com::Ptr<com::IDispatch> Selection::ShapeRange() {
  SelectionState& selection = Selected();
  if (selection.shape != nullptr)
    return com::Make<Shapes>(Shared(), std::vector<document::Shape*>{selection.shape});
  return SpanObject::ShapeRange();
}

// Cheap to call repeatedly: a new object picks up the selection where the document's state has it.
com::Ptr<com::IDispatch> NewSelection(const std::shared_ptr<DocumentState>& document) {
  return com::Make<Selection>(document);
}

}  // namespace standins::word
