// The bookmark names of reference fields, read from their codes.
#include <gtest/gtest.h>

#include "module/capture/xref_field_parser.h"

namespace {

using namespace vlmx;

// Names come back in lower case, so _Toc9 and _toc9 compare equal. A code without a name, such as
// "REF \h", gives an empty result. A NOTEREF to Note1 and a STYLEREF also give none.
TEST(XRefFieldParser, ReferenceCodes) {
  struct Case {
    word::WdFieldType type;
    std::u16string_view code;
    std::u16string_view name;
  };
  using enum word::WdFieldType;
  for (const Case& c : {
           Case{PageRef, u" PAGEREF _Toc123456 \\h ", u"_toc123456"},
           Case{PageRef, u" PAGEREF _Toc123456 \\p \\h ", u"_toc123456 \\p"},
           Case{PageRef, u"pageref _toc9", u"_toc9"},
           Case{PageRef, u" PAGEREF _Ref42 \\h ", u"_ref42"},
           Case{PageRef, u" PAGEREF  _Ref42 \\h ", u""},
           Case{PageRef, u" PAGEREF _Ref42 \\# \"0.0\" ", u"0.0"},
           Case{Ref, u" REF _Ref42 \\p \\h ", u"_ref42"},
           Case{Ref, u" REF _Ref42 \\n ", u"_ref42"},
           Case{Ref, u" REF ", u""},
           Case{Ref, u"REF \\h", u""},
           Case{Ref, u"REF", u""},
           Case{NoteRef, u" NOTEREF _Ref42 \\f \\h ", u"_ref42"},
           Case{NoteRef, u" NOTEREF _Ref7 \\f ", u"_ref7"},
           Case{NoteRef, u" NOTEREF Note1 \\h ", u""},
           Case{StyleRef, u" STYLEREF \"Heading 1\" ", u""},
       })
    EXPECT_EQ(ParseReferenceFieldCode(c.type, c.code), c.name) << std::string(c.code.begin(), c.code.end());
}

// Names come back in upper case here, unlike those of ParseReferenceFieldCode, so comparing the
// two needs case folding. The flag and the name are separate results: an unquoted _Toc42 sets the
// flag but yields no name.
TEST(XRefFieldParser, TocHyperlinkCodes) {
  struct Case {
    std::u16string_view code;
    std::u16string_view name;
    bool toc;
  };
  for (const Case& c :
       {Case{u" HYPERLINK \\l \"_Toc42\" ", u"_TOC42", true},
        Case{u"hyperlink \\L \"_toc7\"", u"_TOC7", true}, Case{u" HYPERLINK \\l _Toc42", u"", true},
        Case{u" HYPERLINK \\l \"_Ref42\" ", u"", false}, Case{u" HYPERLINK \"http://x\" ", u"", false}}) {
    // The flag starts as the opposite of the expected value, so a parser that never writes it
    // fails the case.
    bool toc = !c.toc;
    EXPECT_EQ(ParseTocHyperlinkCode(c.code, &toc), c.name) << std::string(c.code.begin(), c.code.end());
    EXPECT_EQ(toc, c.toc);
  }
}

}  // namespace
