// The bookmark names cut out of field codes and the plain-REF test.
#include <gtest/gtest.h>

#include "module/marking/field_code_targets.h"

namespace {

using vlmx::FieldLinkRoute;
using word::WdFieldType;

// Checks how a field code is sorted into a link route and which bookmark name each route's parser
// returns. The first test runs a table of type and code pairs through the routing call and then
// through the parser for that route, comparing both results. The second takes the position of the
// REF keyword and passes it on to the plain-REF test, so the position has to be found first. No
// Word document is needed, as the calls take just a type and a text.
struct TargetCase {
  WdFieldType type;
  std::u16string_view code;
  FieldLinkRoute route;
  std::u16string_view target;
};

// Follows the route that the code under test computes, not the one the table expects, so a wrong
// route can fail both checks of a case. A route without a parser gives an empty name.
std::u16string TargetOf(const TargetCase& c) {
  switch (vlmx::FieldRouteOf(c.type, c.code)) {
    case FieldLinkRoute::CrossReference:
      return vlmx::ParseXRefTarget(c.type, c.code);
    case FieldLinkRoute::TocEntry:
      return vlmx::ParseTocTarget(c.type, c.code);
    default:
      return {};
  }
}

TEST(FieldCodeTargets, CutsTheBookmarkOutOfEachKindOfCode) {
  // An empty target means that no name was found: a NOTEREF to note1, a PAGEREF with two spaces
  // before its name and a HYPERLINK whose quote is never closed all end so. Letter case depends on
  // the route's input: _Toc98765 comes back as _toc98765 from a PAGEREF, but _Toc111 as _TOC111
  // from a HYPERLINK.
  const TargetCase cases[] = {
      {WdFieldType::Ref, u" REF _Ref123456 \\h ", FieldLinkRoute::CrossReference, u"_ref123456"},
      {WdFieldType::Ref, u" REF chapter2 ", FieldLinkRoute::CrossReference, u"chapter2"},
      {WdFieldType::Ref, u" REF chapter2 \\p \\h ", FieldLinkRoute::CrossReference, u"chapter2"},
      {WdFieldType::Ref, u" REF chapter2 \\r \\h ", FieldLinkRoute::CrossReference, u"chapter2"},
      {WdFieldType::Ref, u" REF ", FieldLinkRoute::CrossReference, u""},
      {WdFieldType::PageRef, u" PAGEREF _Ref42 \\h ", FieldLinkRoute::CrossReference, u"_ref42"},
      {WdFieldType::PageRef, u" PAGEREF \"my mark\" \\h ", FieldLinkRoute::CrossReference, u"my mark"},
      {WdFieldType::PageRef, u" PAGEREF  name ", FieldLinkRoute::CrossReference, u""},
      {WdFieldType::PageRef, u" PAGEREF _Toc98765 \\h ", FieldLinkRoute::TocEntry, u"_toc98765"},
      {WdFieldType::NoteRef, u" NOTEREF _Ref5 \\h ", FieldLinkRoute::CrossReference, u"_ref5"},
      {WdFieldType::NoteRef, u" NOTEREF _Ref5 \\f \\h ", FieldLinkRoute::CrossReference, u"_ref5"},
      {WdFieldType::NoteRef, u" NOTEREF note1 \\h ", FieldLinkRoute::CrossReference, u""},
      {WdFieldType::Hyperlink, u" HYPERLINK \\l \"_Toc111\" ", FieldLinkRoute::TocEntry, u"_TOC111"},
      {WdFieldType::Hyperlink, u" HYPERLINK \"https://example.org\" ", FieldLinkRoute::TocEntry, u""},
      {WdFieldType::Hyperlink, u" HYPERLINK \\l \"mark\" ", FieldLinkRoute::TocEntry, u""},
      {WdFieldType::Hyperlink, u" HYPERLINK \\l \"_Toc111 ", FieldLinkRoute::TocEntry, u""},
      {WdFieldType::Formula, u" EQ \\f(1,2) ", FieldLinkRoute::None, u""},
  };
  for (const TargetCase& c : cases) {
    // The codes are plain ASCII, so copying them character by character into a narrow string loses
    // nothing in the failure message.
    const std::string shown(c.code.begin(), c.code.end());
    EXPECT_EQ(vlmx::FieldRouteOf(c.type, c.code), c.route) << shown;
    EXPECT_EQ(TargetOf(c), c.target) << shown;
  }
}

// The \h switch leaves a REF plain, while \r, \p and \N each end that, the last one in capitals
// too.
TEST(FieldCodeTargets, APlainRefHasNoneOfTheFourSwitches) {
  struct Case {
    std::u16string_view code;
    bool plain;
  };
  const Case cases[] = {{u" REF chapter2 ", true},
                        {u" REF note1 \\h ", true},
                        {u" REF _Ref123456 \\h \\r ", false},
                        {u" REF chapter2 \\p \\h ", false},
                        {u" REF chapter2 \\N ", false}};
  for (const Case& c : cases) {
    const std::optional<int32_t> r = vlmx::RefKeywordPosition(WdFieldType::Ref, c.code);
    // Stops the test here, because the next line dereferences the optional and an empty one would
    // be undefined behaviour.
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(vlmx::IsPlainRefCode(c.code, *r), c.plain) << std::string(c.code.begin(), c.code.end());
  }
  // PAGEREF contains the letters REF, yet a field of this type yields no keyword position.
  EXPECT_FALSE(vlmx::RefKeywordPosition(WdFieldType::PageRef, u" PAGEREF _Ref42 \\h ").has_value());
  EXPECT_TRUE(vlmx::IsPlainTextFrameRefCode(u" REF box1 "));
  EXPECT_FALSE(vlmx::IsPlainTextFrameRefCode(u" ref name ")) << "the text-frame test wants REF in capitals";
  EXPECT_FALSE(vlmx::IsPlainTextFrameRefCode(u" REF box1 \\w "));
}

}  // namespace
