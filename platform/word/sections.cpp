/*
 * Leads from a section to its range, page setup, headers and footers, and from those to their
 * columns, text and shapes.
 */
#include "platform/word/sections.h"

#include "platform/word/all.h"

namespace word {

word::Section Sections::First() const { return Get<word::Section>(u"First"); }
word::Section Sections::Item(int32_t index) const { return Call<word::Section>(u"Item", index); }
word::Range Section::Range() const { return Call<word::Range>(u"Range"); }
word::PageSetup Section::PageSetup() const { return Get<word::PageSetup>(u"PageSetup"); }
// Headers and Footers return the same type, so the compiler will not catch one passed for the
// other.
word::HeadersFooters Section::Headers() const { return Get<word::HeadersFooters>(u"Headers"); }
word::HeadersFooters Section::Footers() const { return Get<word::HeadersFooters>(u"Footers"); }
word::TextColumns PageSetup::TextColumns() const { return Get<word::TextColumns>(u"TextColumns"); }
word::TextColumn TextColumns::Item(int32_t index) const { return Call<word::TextColumn>(u"Item", index); }
// Takes the kind of header or footer, not a running number as the other Item methods here do.
word::HeaderFooter HeadersFooters::Item(WdHeaderFooterIndex index) const {
  return Call<word::HeaderFooter>(u"Item", index);
}
word::Range HeaderFooter::Range() const { return Call<word::Range>(u"Range"); }
word::Shapes HeaderFooter::Shapes() const { return Get<word::Shapes>(u"Shapes"); }

}  // namespace word
