// The inline element classes, writing real structure elements through the library's tables.
#include <gtest/gtest.h>

#include "module/structmodel/baseline_shift_spans.h"
#include "module/structmodel/char_style_span.h"
#include "module/structmodel/comment_span.h"
#include "module/structmodel/decoration_spans.h"
#include "module/structmodel/drop_cap.h"
#include "module/structmodel/hyperlink.h"
#include "module/structmodel/outline_span.h"
#include "module/structmodel/ruby_spans.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/call_hook.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"
#include "tests/module/tagging_core/pdf_request.h"

namespace {

using namespace vlmx;
using tagging_test::PdfRequest;

/// A parent object over an element of the request's document.
struct ParentObject : CStructElem {
  // Sets the element directly, so the parent is itself attached nowhere and tests read its kids
  // straight from the handle.
  ParentObject(const PdfRequest& pdf, const char* type) { m_element = pdf.NewElement(type); }
};

class SpanElementsTest : public ::testing::Test {
 protected:
  // Must stay above the paragraph, whose initializer already creates an element in this request's
  // document.
  PdfRequest pdf;
  ParentObject paragraph{pdf, "P"};
};

// The test never attaches the link itself. Attaching the first span puts the link under the
// paragraph, after the kid that is already there; the second span finds the link attached and adds
// only itself.
TEST_F(SpanElementsTest, FirstSpanInsideALinkAttachesTheLinkAfterTheParagraphsKids) {
  CStrikeout before;
  before.m_parent = &paragraph;
  before.AttachToParent();
  CHyperlink link(true);
  link.m_parent = &paragraph;
  CStrikeout first, second;
  first.m_parent = second.m_parent = &link;

  first.AttachToParent();
  second.AttachToParent();

  EXPECT_EQ(pdf.Kids(paragraph.m_element), (std::vector<pdf::Element>{before.m_element, link.m_element}));
  EXPECT_EQ(pdf.Kids(link.m_element), (std::vector<pdf::Element>{first.m_element, second.m_element}));
  EXPECT_EQ(link.m_attached, 1);
  EXPECT_TRUE(pdf.Attributes(link.m_element).empty()) << "the link's own attributes are not written";
}

// The second call must change neither the kid list nor the attribute objects, since callers may
// attach a span again for later runs.
TEST_F(SpanElementsTest, AttachingTwiceInsertsAndWritesOnce) {
  CStrikeout struck;
  struck.m_parent = &paragraph;
  struck.AttachToParent();
  struck.AttachToParent();
  EXPECT_EQ(pdf.Kids(paragraph.m_element).size(), 1u);
  ASSERT_EQ(pdf.Attributes(struck.m_element).size(), 1u);
  EXPECT_EQ(pdf.NameAt(pdf.Attributes(struck.m_element)[0], "TextDecorationType"), "LineThrough");
  EXPECT_EQ(pdf.NameAt(pdf.Attributes(struck.m_element)[0], "O"), "Layout");
}

TEST_F(SpanElementsTest, SpanWithoutParentOrElementInsertsNothing) {
  CStrikeout orphan;
  orphan.AttachToParent();
  EXPECT_EQ(orphan.m_attached, 0);

  // The record has a parent but no element to hold kids. The span inside is not passed on to the
  // paragraph, unlike one inside a comment under PDF/A.
  CHyperlink record(false);  // a marking record: no element
  record.m_parent = &paragraph;
  CStrikeout inside;
  inside.m_parent = &record;
  inside.AttachToParent();
  EXPECT_EQ(inside.m_attached, 0);
  EXPECT_EQ(record.m_attached, 0);
  EXPECT_TRUE(pdf.Kids(paragraph.m_element).empty());
}

/// How many dictionary entries the module puts while `make` runs: the /Type rule's one.
template <typename Make>
int64_t TypeKeysWritten(Make&& make) {
  // Declared before the hook that refers to it, so it outlives the hook. Only calls made between
  // the hook's construction and the return are counted, which leaves out the setup of the fixture.
  pdf::CallCounter calls;
  const pdf::ScopedCallHook hook(calls);
  make();
  return calls.Count(pdf::PdfObj::DictPut);
}

// The PDF/A setting decides, not the general conformance value: with 7 and PDF/A at 0 the comment
// still gets an Annot element and no type key is put.
TEST_F(SpanElementsTest, CommentHasAnElementExceptUnderPdfA) {
  pdf.context.settings.conformance = 7;  // PDF/X
  pdf.context.settings.pdfAConformance = 0;
  std::unique_ptr<CComment> underPdfX;
  // The comment is held outside the lambda because its element is examined after the count is
  // taken.
  EXPECT_EQ(TypeKeysWritten([&] { underPdfX = std::make_unique<CComment>(); }), 0);
  EXPECT_EQ(pdf.TypeOf(underPdfX->m_element), "Annot");

  pdf.context.settings.conformance = 1;
  pdf.context.settings.pdfAConformance = 1;
  CComment underPdfA;
  EXPECT_TRUE(underPdfA.m_element.IsNone());
  // A comment without an element is passed through: the span climbs past it to the paragraph. The
  // comment itself stays unattached and its index stays -1.
  underPdfA.m_parent = &paragraph;
  underPdfA.AttachToParent();
  CStrikeout inComment;
  inComment.m_parent = &underPdfA;
  inComment.AttachToParent();
  // The comment keeps no place of its own: what lies inside it goes to its paragraph.
  EXPECT_EQ(underPdfA.m_attached, 0);
  EXPECT_EQ(inComment.m_attached, 1);
  EXPECT_EQ(pdf.Kids(paragraph.m_element), std::vector<pdf::Element>{inComment.m_element});
  EXPECT_EQ(underPdfA.m_index, -1);
}

// The setting is read when an element is created, so the same class gives 0 puts before the change
// and 1 after it. A link made with false has no element and therefore nothing to put a key on.
TEST_F(SpanElementsTest, ElementsUnderPdfAGetTheirTypeKey) {
  EXPECT_EQ(TypeKeysWritten([] { CSuperscript raised; }), 0);
  pdf.context.settings.pdfAConformance = 1;
  EXPECT_EQ(TypeKeysWritten([] { CSuperscript raised; }), 1);
  EXPECT_EQ(TypeKeysWritten([] { CHyperlink link(true); }), 1);
  EXPECT_EQ(TypeKeysWritten([] { CHyperlink record(false); }), 0);
}

// The three link classes share the type Link, and true makes them create an element at all. A
// character style uses its style name as the type, with the space kept.
TEST_F(SpanElementsTest, EachClassMakesItsType) {
  CHyperlink link(true);
  CFootnoteEndnoteLink note(true);
  CXRefLink reference(true);
  CSuperscript raised;
  CSubscript lowered;
  CStrikeout struck;
  CUnderline underlined(0, 0, 0);
  COutline outlined;
  CCharStyle styled(u"Emphasis Strong");
  CRuby ruby;
  CRubyTop top;
  CRubyBase base;
  CDropCap dropCap;
  const std::vector<std::pair<const CSpan*, std::string>> expected = {{&link, "Link"},
                                                                      {&note, "Link"},
                                                                      {&reference, "Link"},
                                                                      {&raised, "Superscript"},
                                                                      {&lowered, "Subscript"},
                                                                      {&struck, "Strikeout"},
                                                                      {&underlined, "Underline"},
                                                                      {&outlined, "Outline"},
                                                                      {&styled, "Emphasis Strong"},
                                                                      {&ruby, "Ruby"},
                                                                      {&top, "RT"},
                                                                      {&base, "RB"},
                                                                      {&dropCap, "DropCap"}};
  for (const auto& [span, type] : expected) EXPECT_EQ(pdf.TypeOf(span->m_element), type);
}

// The value -1 marks numbers that are still unset, since 0 could be a real index. The link kind
// starts as Hyperlink even in the footnote class, so code that needs the note kind has to set it.
TEST_F(SpanElementsTest, LinkRecordsStartUnresolved) {
  CFootnoteEndnoteLink note(false);
  CXRefLink reference(false);
  EXPECT_TRUE(note.m_element.IsNone());
  EXPECT_EQ(note.m_paragraphNumber, -1) << "finds no element until the marking sets it";
  EXPECT_EQ(reference.m_paragraphNumber, -1);
  EXPECT_EQ(note.m_destinationPage, -1);
  EXPECT_EQ(note.m_paragraphIndex, -1);
  EXPECT_EQ(note.m_linkKind, link_kind::Hyperlink);
}

// The shift is half the run's height in whole units, negative for a subscript: 112 - 100 gives 6,
// and 105 - 100 gives 2.5, which becomes -2 and not -3. At 90 degrees the height lies along x, so
// 17 - 10 gives 3.
TEST_F(SpanElementsTest, BaselineShiftIsHalfTheRunOnceItIsNotZero) {
  struct Case {
    float top, bottom, left, right;
    int16_t rotation;
    bool subscript;
    int32_t shift;
  };
  for (const Case& c : {Case{112, 100, 0, 40, 0, false, 6}, Case{105, 100, 0, 40, 0, true, -2},
                        Case{100, 90, 10, 17, 90, false, 3}}) {
    CSuperscript raised;
    CSubscript lowered;
    // The base reference lets one pair of calls serve both classes; the sign comes from the class
    // and not from the arguments.
    CBaselineShiftSpan& span = c.subscript ? static_cast<CBaselineShiftSpan&>(lowered) : raised;
    span.WriteBaselineShift(c.left, c.top, c.right, c.bottom, c.rotation);
    // In the first case this taller run alone would give 31. The shift is already 6, so the call
    // neither changes it nor writes a second attribute object.
    span.WriteBaselineShift(c.left, c.top + 50, c.right, c.bottom, c.rotation);
    EXPECT_EQ(span.m_baselineShift, c.shift);
    ASSERT_EQ(pdf.Attributes(span.m_element).size(), 1u) << "written once per element";
    EXPECT_EQ(pdf.IntegerAt(pdf.Attributes(span.m_element)[0], "BaselineShift"), c.shift);
  }
}

// A height of 1 halves to 0, and 0 also means not yet set, so the next run is measured and gives
// 6. The first call has already written an attribute object, which is why two are found.
TEST_F(SpanElementsTest, RunTooLowForAShiftIsTriedAgainWithTheNextRun) {
  CSuperscript raised;
  raised.WriteBaselineShift(0, 101, 10, 100, 0);
  raised.WriteBaselineShift(0, 112, 10, 100, 0);
  EXPECT_EQ(raised.m_baselineShift, 6);
  EXPECT_EQ(pdf.Attributes(raised.m_element).size(), 2u);
}

// Colour parts run from 0 to 1 as 16.16 numbers, so half is 32768. Black is written out as three
// zeros and not left out.
TEST_F(SpanElementsTest, UnderlineWritesItsTypeAndColour) {
  CUnderline underlined(0, 0, 0);
  CUnderline red(pdf::kFixedOne, 0, pdf::kFixedOne / 2);
  underlined.m_parent = red.m_parent = &paragraph;
  underlined.AttachToParent();
  red.AttachToParent();
  const pdf::Object black = pdf.Attributes(underlined.m_element).at(0);
  EXPECT_EQ(pdf.NameAt(black, "TextDecorationType"), "Underline");
  EXPECT_EQ(pdf.FixedArrayAt(black, "TextDecorationColor"), (std::vector<pdf::Fixed>{0, 0, 0}));
  EXPECT_EQ(pdf.FixedArrayAt(pdf.Attributes(red.m_element).at(0), "TextDecorationColor"),
            (std::vector<pdf::Fixed>{pdf::kFixedOne, 0, pdf::kFixedOne / 2}));
}

// The string is big-endian UTF-16 after the mark FE FF: U+0416 becomes 04 16 and U+4E2D becomes 4E
// 2D, six bytes in all. It sits on the element's own dictionary, while the attribute object is
// separate.
TEST_F(SpanElementsTest, OutlineTextBecomesAnActualTextStringThatKeepsEveryCharacter) {
  COutline outlined;
  outlined.m_outlineText = u"\u0416\u4E2D";
  outlined.m_parent = &paragraph;
  outlined.AttachToParent();
  EXPECT_EQ(pdf.StringAt(outlined.m_element, "ActualText"), std::string("\xFE\xFF\x04\x16\x4E\x2D", 6));
  EXPECT_EQ(pdf.Attributes(outlined.m_element).size(), 1u);
}

// The drop cap is attached after the strikeout yet must come first among the kids. The second box
// is ignored, and so is the second attach.
TEST_F(SpanElementsTest, DropCapGoesBeforeTheKidsWithItsBox) {
  CStrikeout existing;
  existing.m_parent = &paragraph;
  existing.AttachToParent();
  CDropCap dropCap;
  dropCap.m_parent = &paragraph;
  dropCap.m_baselineShift = -14;
  // The arguments are left, top, right, bottom, but the BBox array is written as left, bottom,
  // right, top, so 680 comes before 700. The right edge 90.5 becomes 90 * 65536 + 32768.
  dropCap.SetBBoxOnce(72.0f, 700.0f, 90.5f, 680.0f);
  dropCap.SetBBoxOnce(1, 2, 3, 4);
  dropCap.AttachToParent();
  dropCap.AttachToParent();

  EXPECT_EQ(pdf.Kids(paragraph.m_element),
            (std::vector<pdf::Element>{dropCap.m_element, existing.m_element}));
  const pdf::Object layout = pdf.Attributes(dropCap.m_element).at(0);
  EXPECT_EQ(pdf.FixedArrayAt(layout, "BBox"),
            (std::vector<pdf::Fixed>{72 * 65536, 680 * 65536, 90 * 65536 + 32768, 700 * 65536}))
      << "left, bottom, right, top";
  EXPECT_EQ(pdf.NameAt(layout, "Placement"), "Start");
  EXPECT_EQ(pdf.IntegerAt(layout, "BaselineShift"), -14);
}

// In 16.16 minus one is -65536, so the four values here are one smallest step above it. The array
// is written even though no box was set.
TEST_F(SpanElementsTest, UnsetDropCapBoxIsWrittenJustAboveMinusOne) {
  CDropCap dropCap;
  dropCap.m_parent = &paragraph;
  dropCap.AttachToParent();
  EXPECT_EQ(pdf.FixedArrayAt(pdf.Attributes(dropCap.m_element).at(0), "BBox"),
            (std::vector<pdf::Fixed>(4, -65535)));
}

// The override replaces only the top, so 50 gives way to 10 while the left still comes from the
// call.
TEST_F(SpanElementsTest, DropCapTopOverrideAndTolerance) {
  CDropCap dropCap;
  dropCap.m_topOverride = 10.0f;
  dropCap.SetBBoxOnce(1, 50, 3, 4);
  EXPECT_EQ(dropCap.m_top, 10.0f);
  EXPECT_EQ(dropCap.m_left, 1.0f);
  dropCap.m_tolerance = 12;
  // A difference equal to the tolerance is accepted: 112 - 100 is exactly 12. The next call has
  // the smaller value first and differs by 12.5, so the size of the difference counts and not its
  // sign.
  EXPECT_FALSE(dropCap.ExceedsTolerance(0, 112, 0, 100));
  EXPECT_TRUE(dropCap.ExceedsTolerance(0, 100, 0, 112.5f));
}

// With neither a value nor a class name set, the call must leave the element untouched. The
// attribute object is then borrowed from a strikeout, which needs attaching first because that is
// what writes it.
TEST_F(SpanElementsTest, AttributesAndClassGoOntoTheElement) {
  ParentObject element{pdf, "P"};
  element.AttachAttributesAndClass();
  EXPECT_TRUE(pdf.Attributes(element.m_element).empty());
  EXPECT_EQ(pdf.Call(pdf::StructRead::ClassCount, element.m_element), 0);

  CStrikeout source;
  source.m_parent = &paragraph;
  source.AttachToParent();
  element.m_attributeValue = pdf.Attributes(source.m_element).at(0);
  element.m_className = "Body";
  element.AttachAttributesAndClass();
  EXPECT_EQ(pdf.Attributes(element.m_element).size(), 1u);
  pdf::Atom className{};
  ASSERT_TRUE(pdf.Call(pdf::StructRead::ClassAt, element.m_element, 0, &className));
  EXPECT_STREQ(AtomText(className), "Body");
  // The member holds the object-level document, not the handle the request created.
  EXPECT_EQ(element.m_pdfDocument, pdf.context.pdfObjDocument);
}

// The element already has the type Figure, so this replaces a type and does not just fill an empty
// one. The handle stays the same.
TEST_F(SpanElementsTest, TypeFromString) {
  ParentObject shape{pdf, "Figure"};
  shape.SetTypeFromString(u"TextBox");
  EXPECT_EQ(pdf.TypeOf(shape.m_element), "TextBox");
}

}  // namespace
