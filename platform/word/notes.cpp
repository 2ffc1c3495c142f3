/*
 * Defines the steps from a note or comment collection to one item, and from that item to its
 * ranges, where the Range type is complete.
 */
#include "platform/word/notes.h"

#include "platform/word/all.h"

namespace word {

word::Footnote Footnotes::Item(int32_t index) const { return Call<word::Footnote>(u"Item", index); }
// Lies in the footnote story, so its positions cannot be compared with those of Reference, which
// lies in the main text.
word::Range Footnote::Range() const { return Call<word::Range>(u"Range"); }
word::Range Footnote::Reference() const { return Get<word::Range>(u"Reference"); }
word::Endnote Endnotes::Item(int32_t index) const { return Call<word::Endnote>(u"Item", index); }
word::Range Endnote::Range() const { return Call<word::Range>(u"Range"); }
word::Range Endnote::Reference() const { return Get<word::Range>(u"Reference"); }
word::Comment Comments::Item(int32_t index) const { return Call<word::Comment>(u"Item", index); }
word::Range Comment::Range() const { return Call<word::Range>(u"Range"); }
word::Range Comment::Scope() const { return Get<word::Range>(u"Scope"); }
word::Range Comment::Reference() const { return Get<word::Range>(u"Reference"); }

}  // namespace word
