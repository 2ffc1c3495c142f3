#include "standins/layout/text/line_breaks.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>
#include <memory>

namespace standins::layout {
namespace {

// Making a line iterator loads the rules; each thread keeps one.
icu::BreakIterator* LineIterator() {
  thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(
        icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    return U_SUCCESS(status) ? std::move(made) : nullptr;
  }();
  return iterator.get();
}

bool IsHardBreak(int32_t ruleStatus) {
  return ruleStatus >= UBRK_LINE_HARD && ruleStatus < UBRK_LINE_HARD_LIMIT;
}

}  // namespace

std::vector<BreakOpportunity> FindLineBreaks(std::u16string_view text) {
  std::vector<BreakOpportunity> breaks(text.size() + 1, BreakOpportunity::None);
  icu::BreakIterator* iterator = LineIterator();
  if (iterator == nullptr || text.empty()) return breaks;
  const icu::UnicodeString alias(false, text.data(), static_cast<int32_t>(text.size()));
  iterator->setText(alias);
  for (int32_t at = iterator->following(0); at != icu::BreakIterator::DONE; at = iterator->next()) {
    breaks[at] =
        IsHardBreak(iterator->getRuleStatus()) ? BreakOpportunity::Mandatory : BreakOpportunity::Allowed;
  }
  // The iterator must not keep a pointer into text that the caller frees.
  iterator->setText(icu::UnicodeString());
  return breaks;
}

}  // namespace standins::layout
