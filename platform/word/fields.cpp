/*
 * Connects fields, hyperlinks and tables of contents to the spans and shapes they cover. Indexes
 * go to Word unchanged, so Item(1) is the first field and 0 is not translated.
 */
#include "platform/word/fields.h"

#include "platform/word/all.h"

namespace word {

word::Field Fields::Item(int32_t index) const { return Call<word::Field>(u"Item", index); }
word::Range Field::Code() const { return Get<word::Range>(u"Code"); }
word::Range Field::Result() const { return Get<word::Range>(u"Result"); }
// Walking a story this way ends at a null Field, so test for null before using the result.
word::Field Field::Next() const { return Call<word::Field>(u"Next"); }
word::Hyperlink Hyperlinks::Item(int32_t index) const { return Call<word::Hyperlink>(u"Item", index); }
word::Shape Hyperlink::Shape() const { return Get<word::Shape>(u"Shape"); }
word::Range Hyperlink::Range() const { return Call<word::Range>(u"Range"); }
word::TableOfContents TablesOfContents::Item(int32_t index) const {
  return Call<word::TableOfContents>(u"Item", index);
}
word::Range TableOfContents::Range() const { return Call<word::Range>(u"Range"); }

}  // namespace word
