/*
 * Moves from one range to another by unit, story or target, and picks single characters as ranges.
 */
#include "platform/word/range.h"

#include "platform/word/all.h"

namespace word {

word::Range Range::Next(std::optional<WdUnits> unit, std::optional<int32_t> count) const {
  return Call<word::Range>(u"Next", unit, count);
}
word::Range Range::Previous(std::optional<WdUnits> unit, std::optional<int32_t> count) const {
  return Call<word::Range>(u"Previous", unit, count);
}
word::Range Range::NextStoryRange() const { return Call<word::Range>(u"NextStoryRange"); }
word::Paragraphs Range::ListParagraphs() const { return Get<word::Paragraphs>(u"ListParagraphs"); }
word::Range Characters::First() const { return Get<word::Range>(u"First"); }
word::Range Characters::Last() const { return Get<word::Range>(u"Last"); }
word::Range Characters::Item(int32_t index) const { return Call<word::Range>(u"Item", index); }
word::Range Range::GoTo(WdGoToItem what, std::optional<WdGoToDirection> which, std::optional<int32_t> count,
                        std::optional<std::u16string> name) const {
  // Arguments go by position, so empty ones are still passed. A bookmark sought by name leaves
  // `which` and `count` empty, yet both must stay in the call to keep `name` fourth.
  return Call<word::Range>(u"GoTo", what, which, count, name);
}

}  // namespace word
