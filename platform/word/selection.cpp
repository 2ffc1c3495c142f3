/*
 * Defines the Selection members that return a Range by value; all.h completes that type, which the
 * header takes from forward.h.
 */
#include "platform/word/selection.h"

#include "platform/word/all.h"

namespace word {

word::Range Selection::Range() const { return Call<word::Range>(u"Range"); }
word::Range Selection::GoTo(WdGoToItem what, std::optional<WdGoToDirection> which,
                            std::optional<int32_t> count, std::optional<std::u16string> name) const {
  return Call<word::Range>(u"GoTo", what, which, count, name);
}

}  // namespace word
