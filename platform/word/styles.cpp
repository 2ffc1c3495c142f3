/*
 * Looks up styles and reaches their formatting objects, each by one call to Word.
 */
#include "platform/word/styles.h"

#include "platform/word/all.h"

namespace word {

// The argument's type picks the lookup: text is matched as a style name, a number as a position.
word::Style Styles::Item(std::u16string_view name) const { return Call<word::Style>(u"Item", name); }
word::Style Styles::Item(int32_t index) const { return Call<word::Style>(u"Item", index); }
word::Style Style::LinkStyle() const { return Get<word::Style>(u"LinkStyle"); }
word::Font Style::Font() const { return Get<word::Font>(u"Font"); }
word::ParagraphFormat Style::ParagraphFormat() const {
  return Get<word::ParagraphFormat>(u"ParagraphFormat");
}

}  // namespace word
