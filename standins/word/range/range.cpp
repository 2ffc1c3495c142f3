/*
 * Builds the Range object: its member table, its neighbour lookups and the factory that makes each
 * new one. Next and Previous pick a position just outside the span, step further with MoveByUnits,
 * then widen that position to a whole unit with UnitAround. Results are new Range objects made
 * through NewRange, so this range's own span stays where it is.
 */
#include "standins/word/range/range.h"

#include "standins/document/model/story.h"
#include "standins/word/core/word_table.h"
#include "standins/word/find/find_criteria.h"
#include "standins/word/range/go_to.h"
#include "standins/word/range/span_members.h"
#include "standins/word/range/stories.h"
#include "standins/word/range/units.h"

namespace standins::word {
namespace {

using ::word::WdUnits;

std::vector<com::MemberEntry> RangeEntries() {
  using M = com::Member<Range>;
  std::vector<com::MemberEntry> entries = SpanMembers<Range>();
  entries.push_back(M::Method(u"Next", &Range::Next));
  entries.push_back(M::Method(u"Previous", &Range::Previous));
  entries.push_back(M::Get(u"NextStoryRange", &Range::NextStoryRange));
  entries.push_back(M::Method(u"GoTo", &Range::GoTo));
  return EitherWay(std::move(entries));
}

}  // namespace

Range::Range(std::shared_ptr<DocumentState> document, document::Story& story, int32_t start, int32_t end)
    : SpanObject(std::move(document)), span_(story, start, end) {}

const com::MemberTable& Range::Members() {
  // A function-local static is built once, on the first call, and then shared by every Range.
  static const com::MemberTable table(u"Range", RangeEntries());
  return table;
}

FindCriteria& Range::Criteria() {
  // Created on first use; later calls return the same object, so settings stored in it last as
  // long as this Range.
  if (!criteria_) criteria_ = std::make_shared<FindCriteria>();
  return *criteria_;
}

com::Ptr<com::IDispatch> Range::Self() { return com::Ptr<com::IDispatch>(this); }

com::Ptr<com::IDispatch> Range::Next(std::optional<int32_t> unit, std::optional<int32_t> count) {
  DocumentState& document = State();
  const int32_t units = unit.value_or(static_cast<int32_t>(WdUnits::Character));
  const document::Story& story = span_.Story();
  int32_t at = span_.End();
  // The unit at the end is already the first one, so only count - 1 steps remain. For [3, 5) by
  // character, count 1 gives [5, 6) and count 3 moves 5 to 7 and gives [7, 8).
  if (count.value_or(1) > 1) at = MoveByUnits(document, story, at, units, count.value_or(1) - 1).position;
  if (at >= story.Length()) return nullptr;
  const auto [start, end] = UnitAround(document, story, at, units);
  return NewRange(Shared(), span_.Story(), start, end);
}

com::Ptr<com::IDispatch> Range::Previous(std::optional<int32_t> unit, std::optional<int32_t> count) {
  DocumentState& document = State();
  const int32_t units = unit.value_or(static_cast<int32_t>(WdUnits::Character));
  const document::Story& story = span_.Story();
  if (span_.Start() == 0) return nullptr;
  // Start - 1 lies inside the preceding unit, hence the check for 0 above. For [5, 8) by
  // character, count 1 gives [4, 5), and count 3 steps back two more to [2, 3).
  int32_t at = span_.Start() - 1;
  if (count.value_or(1) > 1) at = MoveByUnits(document, story, at, units, 1 - count.value_or(1)).position;
  const auto [start, end] = UnitAround(document, story, at, units);
  return NewRange(Shared(), span_.Story(), start, end);
}

com::Ptr<com::IDispatch> Range::NextStoryRange() {
  const document::Document& model = Model();
  const std::vector<document::Story*> stories = StoriesOfType(model, StoryTypeOf(model, span_.Story()));
  // Writing i + 1 < size() leaves out the last story, which has no successor, and avoids the
  // unsigned wrap that size() - 1 would have on an empty list.
  for (size_t i = 0; i + 1 < stories.size(); ++i) {
    if (stories[i] == &span_.Story()) return NewRange(Shared(), *stories[i + 1], 0, stories[i + 1]->Length());
  }
  return nullptr;
}

com::Ptr<com::IDispatch> Range::GoTo(std::optional<int32_t> what, std::optional<int32_t> which,
                                     std::optional<int32_t> count, std::optional<com::Variant> name) {
  const GoToTarget target = FindGoToTarget(State(), span_, GoToRequest{what, which, count, name});
  return NewRange(Shared(), *target.story, target.start, target.end);
}

com::Ptr<com::IDispatch> NewRange(const std::shared_ptr<DocumentState>& document, document::Story& story,
                                  int32_t start, int32_t end) {
  return com::Make<Range>(document, story, start, end);
}

}  // namespace standins::word
