// The URL test, the relative-file test, the join with the hyperlink base and TOC entry codes.
#include <gtest/gtest.h>

#include "module/marking/link_targets.h"

namespace {

using namespace vlmx;

TEST(LinkTargets, UrlTest) {
  struct Case {
    std::u16string_view target;
    bool url;
  };
  for (const Case& c : {Case{u"www.example.com", true}, Case{u"mailto:a@b.c", true},
                        Case{u"javascript:go()", true}, Case{u"notes://server/db", true},
                        Case{u"HTTP://EXAMPLE.COM", true},  // the platform test takes any scheme
                        Case{u"WWW.example.com", false}, Case{u" www.example.com", false},
                        Case{u" http://x", false}, Case{u"report.docx", false}, Case{u"..\\up\\a.doc", false},
                        Case{u"C:\\docs\\a.doc", false}, Case{u"", false}, Case{u"1x:y", false}})
    EXPECT_EQ(IsUrlTarget(c.target), c.url) << std::string(c.target.begin(), c.target.end());
}

// A target with a scheme, a drive letter or a double backslash in front is not relative, but one
// with a single leading backslash is. Length counts too: 256 characters pass and 257 do not.
TEST(LinkTargets, RelativeFileTest) {
  struct Case {
    std::u16string target;
    bool relative;
  };
  for (const Case& c : {Case{u"a.doc", true}, Case{u"..\\up\\a.doc", true}, Case{u"\\rooted\\a.doc", true},
                        Case{u"http://x/a.doc", false}, Case{u"\\\\server\\share\\a.doc", false},
                        Case{u"C:\\docs\\a.doc", false}, Case{u"d:a.doc", false},
                        Case{std::u16string(256, u'a'), true}, Case{std::u16string(257, u'a'), false}})
    EXPECT_EQ(IsRelativeFileTarget(c.target), c.relative) << c.target.size();
}

// The join leaves exactly one separator between base and address, whichever side already has one.
// A web base takes "/" and a folder base takes a backslash. Addresses that are absolute or empty
// stay as they are, and so does any address when the base is empty.
TEST(LinkTargets, JoinWithTheHyperlinkBase) {
  struct Case {
    std::u16string_view base;
    std::u16string address;
    std::u16string_view joined;
  };
  for (const Case& c :
       {Case{u"C:\\docs", u"a.doc", u"C:\\docs\\a.doc"}, Case{u"C:\\docs\\", u"a.doc", u"C:\\docs\\a.doc"},
        Case{u"C:\\docs", u"\\a.doc", u"C:\\docs\\a.doc"},
        Case{u"C:\\docs\\", u"\\a.doc", u"C:\\docs\\a.doc"},
        Case{u"http://h/p", u"a.htm", u"http://h/p/a.htm"},
        Case{u"http://h/p/", u"/a.htm", u"http://h/p/a.htm"}, Case{u"C:\\docs", u"http://x", u"http://x"},
        Case{u"C:\\docs", u"\\\\s\\a", u"\\\\s\\a"}, Case{u"C:\\docs", u"E:\\a", u"E:\\a"},
        Case{u"", u"a.doc", u"a.doc"}, Case{u"C:\\docs", u"", u""}}) {
    // The address is rewritten in place, so each case works on a copy and keeps its input for the
    // failure message.
    std::u16string address = c.address;
    ResolveRelativeLinkTarget(address, c.base);
    EXPECT_EQ(address, c.joined) << std::string(c.address.begin(), c.address.end());
  }
}

// The field must begin with HYPERLINK, after optional blanks, and the argument of its \l switch
// must begin with _Toc, both in any case. A file address may come before the switch. A _Toc name
// in the address position does not count, nor does HYPERLINK later in the code.
TEST(LinkTargets, TocEntryFieldCodes) {
  struct Case {
    std::u16string_view code;
    bool toc;
  };
  for (const Case& c :
       {Case{u"  HYPERLINK \\l \"_Toc123\" ", true}, Case{u"\tHYPERLINK \\L \"_toc5\"", true},
        Case{u"hyperlink \"a.doc\" \\l \"_Toc9\"", true}, Case{u"HYPERLINK \\l \"_Ref42\"", false},
        Case{u"HYPERLINK \"_Toc1\" \\l \"x\"", false}, Case{u"REF _Toc1 \\l HYPERLINK", false},
        Case{u"", false}})
    EXPECT_EQ(IsTocEntryFieldCode(c.code), c.toc) << std::string(c.code.begin(), c.code.end());
}

}  // namespace
