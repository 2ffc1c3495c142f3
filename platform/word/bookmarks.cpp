/*
 * Looks bookmarks up by index or name through the same Item member; the argument's type tells the
 * two apart.
 */
#include "platform/word/bookmarks.h"

#include "platform/word/all.h"

namespace word {

word::Bookmark Bookmarks::Item(int32_t index) const { return Call<word::Bookmark>(u"Item", index); }
word::Bookmark Bookmarks::Item(std::u16string_view name) const { return Call<word::Bookmark>(u"Item", name); }
word::Range Bookmark::Range() const { return Call<word::Range>(u"Range"); }

}  // namespace word
