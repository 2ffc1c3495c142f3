/*
 * Reduces the reading orders of a span of paragraphs to one value, stopping at the first paragraph
 * that differs from those before it.
 */
#include <optional>

#include "platform/word/constants.h"
#include "standins/document/model/story.h"
#include "standins/word/paragraphs/paragraph_format.h"
#include "standins/word/paragraphs/paragraphs.h"

namespace standins::word {

int32_t Paragraphs::ReadingOrder() {
  std::optional<int32_t> common;
  for (int32_t index = first_; index <= last_; ++index) {
    const int32_t order = ParagraphValues(State(), *story_.ParagraphAt(index)).readingOrder;
    if (common && *common != order) return ::word::kUndefined;
    common = order;
  }
  // Still unset when the loop never ran, so an empty span reports undefined too.
  return common.value_or(::word::kUndefined);
}

}  // namespace standins::word
