/*
 * Splits a span's text into words with ICU and hands them out as ranges. The offsets are found on
 * first use and kept; counting and picking both work from that list, in which word n runs from
 * entry n-1 to entry n.
 */
#include "standins/word/range/words.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>

#include "standins/document/model/story.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/word_table.h"
#include "standins/word/range/range.h"

namespace standins::word {
namespace {

bool IsSpace(char16_t c) { return c == u' ' || c == u'\u00a0' || c == u'\t'; }

/// The boundaries of ICU's word segments, with each run of spaces joined to the segment before it.
std::vector<int32_t> SegmentStarts(const std::u16string& text) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> breaks(
      icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
  std::vector<int32_t> starts;
  if (U_FAILURE(status)) return {0};
  // This constructor makes a read-only alias of the caller's buffer instead of copying it, so the
  // text must outlive the iteration.
  const icu::UnicodeString unicode(false, text.data(), static_cast<int32_t>(text.size()));
  breaks->setText(unicode);
  for (int32_t at = breaks->first(); at != icu::BreakIterator::DONE && at < static_cast<int32_t>(text.size());
       at = breaks->next()) {
    // A boundary before a space opens no new word, except at the very start. In "ab  c" the
    // boundary at 2 is skipped, which leaves 0 and 4.
    if (!starts.empty() && IsSpace(text[static_cast<size_t>(at)])) continue;
    starts.push_back(at);
  }
  return starts;
}

}  // namespace

std::vector<int32_t> WordBounds(const std::u16string& text) {
  // A lone 0 makes the count, one less than the number of bounds, come out as 0.
  if (text.empty()) return {0};
  std::vector<int32_t> bounds = SegmentStarts(text);
  bounds.push_back(static_cast<int32_t>(text.size()));
  return bounds;
}

Words::Words(std::shared_ptr<DocumentState> document, document::Story& story, int32_t start, int32_t end)
    : DocumentBound(std::move(document)), story_(story), start_(start), end_(end) {}

const com::MemberTable& Words::Members() {
  using M = com::Member<Words>;
  static const com::MemberTable table(u"Words", EitherWay({
                                                    M::Get(u"Count", &Words::Count),
                                                    M::Get(u"First", &Words::First),
                                                    M::Get(u"Last", &Words::Last),
                                                    M::Method(u"Item", com::DISPID_VALUE, &Words::Item),
                                                }));
  return table;
}

const std::vector<int32_t>& Words::Bounds() {
  State();
  // WordBounds returns at least one entry, so an empty list can only mean that nothing has been
  // found yet.
  if (bounds_.empty()) bounds_ = WordBounds(story_.Text(start_, end_));
  return bounds_;
}

int32_t Words::Count() { return static_cast<int32_t>(Bounds().size()) - 1; }

com::Ptr<com::IDispatch> Words::First() { return Item(1); }

com::Ptr<com::IDispatch> Words::Last() { return Item(Count()); }

com::Ptr<com::IDispatch> Words::Item(int32_t index) {
  // In an empty span Count is 0, so First, which asks for 1, and Last, which asks for 0, both fail
  // here.
  if (index < 1 || index > Count()) NoSuchMember("no such word");
  const std::vector<int32_t>& bounds = Bounds();
  return NewRange(Shared(), story_, start_ + bounds[static_cast<size_t>(index - 1)],
                  start_ + bounds[static_cast<size_t>(index)]);
}

}  // namespace standins::word
