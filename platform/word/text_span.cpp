/*
 * Gives Range and Selection their shared navigation from a span of text to the objects in or
 * around it: formatting, paragraphs, tables, fields, shapes and the owning document. Each accessor
 * reads one property of the underlying Word object, so the result reflects the span's ends at the
 * moment of the call.
 */
#include "platform/word/text_span.h"

#include "platform/word/all.h"

namespace word {

// The copy has ends of its own: moving or collapsing it leaves this span where it was.
word::Range TextSpan::Duplicate() const { return Get<word::Range>(u"Duplicate"); }
word::Font TextSpan::Font() const { return Get<word::Font>(u"Font"); }
// A successful search moves the span that owns the Find onto the match; search from a Duplicate to
// keep the original ends.
word::Find TextSpan::Find() const { return Get<word::Find>(u"Find"); }
word::Paragraphs TextSpan::Paragraphs() const { return Get<word::Paragraphs>(u"Paragraphs"); }
word::Characters TextSpan::Characters() const { return Get<word::Characters>(u"Characters"); }
word::ParagraphFormat TextSpan::ParagraphFormat() const {
  return Get<word::ParagraphFormat>(u"ParagraphFormat");
}
word::ListFormat TextSpan::ListFormat() const { return Get<word::ListFormat>(u"ListFormat"); }
word::Sections TextSpan::Sections() const { return Get<word::Sections>(u"Sections"); }
word::Fields TextSpan::Fields() const { return Get<word::Fields>(u"Fields"); }
word::Hyperlinks TextSpan::Hyperlinks() const { return Get<word::Hyperlinks>(u"Hyperlinks"); }
word::Tables TextSpan::Tables() const { return Get<word::Tables>(u"Tables"); }
word::Cells TextSpan::Cells() const { return Get<word::Cells>(u"Cells"); }
word::Rows TextSpan::Rows() const { return Get<word::Rows>(u"Rows"); }
word::Columns TextSpan::Columns() const { return Get<word::Columns>(u"Columns"); }
word::InlineShapes TextSpan::InlineShapes() const { return Get<word::InlineShapes>(u"InlineShapes"); }
word::OMaths TextSpan::OMaths() const { return Get<word::OMaths>(u"OMaths"); }
word::Document TextSpan::Parent() const { return Get<word::Document>(u"Parent"); }
// Holds the shapes anchored in the span, not those that merely lie over its text on the page.
word::ShapeRange TextSpan::ShapeRange() const { return Get<word::ShapeRange>(u"ShapeRange"); }
word::Comments TextSpan::Comments() const { return Get<word::Comments>(u"Comments"); }
word::Frames TextSpan::Frames() const { return Get<word::Frames>(u"Frames"); }
word::PageSetup TextSpan::PageSetup() const { return Get<word::PageSetup>(u"PageSetup"); }
word::Shading TextSpan::Shading() const { return Get<word::Shading>(u"Shading"); }
word::Bookmarks TextSpan::Bookmarks() const { return Get<word::Bookmarks>(u"Bookmarks"); }
word::Document TextSpan::Document() const { return Get<word::Document>(u"Document"); }
// Information yields a Variant, converted here to a number. A range that starts on page 2 and ends
// on page 4 gives 4. Pages are counted from the start of the document, whatever numbering its
// sections print.
int32_t TextSpan::PageNumber() const {
  return com::FromVariant<int32_t>(Information(WdInformation::ActiveEndPageNumber));
}

// Passes the whole Font object as the property's value, so its attributes reach the span in one
// assignment.
void TextSpan::SetFont(const word::Font& font) const { Put(u"Font", font); }

}  // namespace word
