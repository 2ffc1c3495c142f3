/*
 * Defines the paragraph and list members that return other wrappers, where those types are
 * complete.
 */
#include "platform/word/paragraphs.h"

#include "platform/word/all.h"

namespace word {

word::Paragraph Paragraphs::First() const { return Get<word::Paragraph>(u"First"); }
word::Paragraph Paragraphs::Last() const { return Get<word::Paragraph>(u"Last"); }
word::Paragraph Paragraphs::Item(int32_t index) const { return Call<word::Paragraph>(u"Item", index); }
word::Range Paragraph::Range() const { return Call<word::Range>(u"Range"); }
// A loop over Next ends on a null paragraph, not on a count, so test the result before using it.
word::Paragraph Paragraph::Next() const { return Call<word::Paragraph>(u"Next"); }
word::Paragraph Paragraph::Previous() const { return Call<word::Paragraph>(u"Previous"); }
word::ParagraphFormat Paragraph::Format() const { return Get<word::ParagraphFormat>(u"Format"); }
word::DropCap Paragraph::DropCap() const { return Get<word::DropCap>(u"DropCap"); }
word::Borders Paragraph::Borders() const { return Get<word::Borders>(u"Borders"); }
word::List Lists::Item(int32_t index) const { return Call<word::List>(u"Item", index); }
// Returns the same collection type as a span's paragraphs, so Item counts from 1 here too: three
// list paragraphs are items 1, 2 and 3.
word::Paragraphs List::ListParagraphs() const { return Get<word::Paragraphs>(u"ListParagraphs"); }
word::Range List::Range() const { return Call<word::Range>(u"Range"); }

}  // namespace word
