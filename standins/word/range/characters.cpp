/*
 * Presents a span of a story as numbered characters, each handed out as a range one position long.
 * The bounds are plain positions fixed at creation, and First and Last go through Item, so its
 * bounds check covers them as well.
 */
#include "standins/word/range/characters.h"

#include <algorithm>

#include "standins/document/model/story.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/word_table.h"
#include "standins/word/range/range.h"
#include "standins/word/range/span.h"

namespace standins::word {

Characters::Characters(std::shared_ptr<DocumentState> document, document::Story& story, int32_t start,
                       int32_t end)
    : DocumentBound(std::move(document)), story_(story), start_(start), end_(end) {}

const com::MemberTable& Characters::Members() {
  using M = com::Member<Characters>;
  static const com::MemberTable table(u"Characters",
                                      EitherWay({
                                          M::Get(u"Count", &Characters::Count),
                                          M::Get(u"First", &Characters::First),
                                          M::Get(u"Last", &Characters::Last),
                                          M::Method(u"Item", com::DISPID_VALUE, &Characters::Item),
                                      }));
  return table;
}

int32_t Characters::Count() { return (State(), end_ - start_); }

com::Ptr<com::IDispatch> Characters::First() { return Item(1); }

// On an empty span this asks for item 0, which Item rejects. First fails there likewise, because 1
// is above the count of 0.
com::Ptr<com::IDispatch> Characters::Last() { return Item(Count()); }

com::Ptr<com::IDispatch> Characters::Item(int32_t index) {
  State();
  if (index < 1 || index > end_ - start_) NoSuchMember("no such character");
  // With a start of 10, character 3 is the range 12 to 13.
  const int32_t at = start_ + index - 1;
  return NewRange(Shared(), story_, at, at + 1);
}

com::Ptr<com::IDispatch> NewCharacters(const std::shared_ptr<DocumentState>& document, const Span& span) {
  int32_t start = span.Start(), end = span.End();
  // A collapsed span is widened to the next character. The min stops at the story's length, so at
  // the very end the collection stays empty.
  if (start == end) end = std::min(start + 1, span.Story().Length());
  return com::Make<Characters>(document, span.Story(), start, end);
}

}  // namespace standins::word
