// Contents entries that Word did not make of hyperlinks get a link over their "Reference" to the
// top left corner of their target.
#include <gtest/gtest.h>

#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/tagging/rework_steps/toc_entry_links.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_write.h"
#include "tests/module/rework_links/links_fixture.h"

namespace {

using namespace rework_test;

// Halves round upwards, not away from zero: 71.5 becomes 72 but -3.5 becomes -3, while -3.6 is
// nearer to -4.
TEST(RoundFixedToPoint, RoundsToTheNearestPointInSixteenBits) {
  struct Case {
    double points;
    int16_t expected;
  } cases[] = {{71.5, 72}, {700.49, 700}, {-3.5, -3}, {-3.6, -4}, {32767.4, 32767}, {32768.0, -32768}};
  for (const Case& c : cases)
    EXPECT_EQ(vlmx::RoundFixedToPoint(static_cast<pdf::Fixed>(c.points * pdf::kFixedOne)), c.expected)
        << c.points;
}

class TocEntryLinks : public LinksTest {
 protected:
  // The boxes are chosen for the checks below. The Reference covers 72 to 272 by 600 to 612, which
  // is the expected link rectangle. The target's top left corner is at 71.5 and 650 + 50.49 =
  // 700.49, so both coordinates need rounding, one up and one down.
  void SetUp() override {
    LinksTest::SetUp();
    conversion.settings.linkColor = 1;
    const pdf::Element section = Add("Sect");
    const pdf::Element toc = Add("TOC", section);
    entry = Add("TOCI", toc);
    reference = Add("Reference", entry);
    AddContainerOf(reference, "Reference", "p", "72 600 200 12");
    target = Add("P", section);
    AddContainerOf(target, "P", "p", "71.5 650 300 50.49");
    elements = {{u"P1", entry}, {u"P5", target}};
  }

  // Entry P1 is paired with target P5; `elements` then turns both locators into structure
  // elements, so a test can break one link of that chain by changing the map.
  void Run() { vlmx::AddTOCEntryLinks(pdfDocument, {u"P1"}, {{u"P1", u"P5"}}, elements); }

  /// The kinds of an element's kids: "MC", "OBJR" or the element type.
  std::string KidsOf(pdf::Element element) const {
    std::string kinds;
    for (int32_t i = 0; i < vlmx::KidCountOf(element); ++i) {
      const vlmx::StructKid kid = vlmx::ReadStructKid(element, i);
      kinds += kinds.empty() ? "" : " ";
      // Object references are told apart from marked content here, because the link annotation is
      // attached to the tree as one.
      kinds += kid.IsElement() ? TypeOf(kid.element) : kid.IsMarkedContent() ? "MC" : "OBJR";
    }
    return kinds;
  }

  pdf::Element entry;
  pdf::Element reference;
  pdf::Element target;
  std::map<std::u16string, pdf::Element> elements;
};

// The Text annotation comes first, so the new link must be the second annotation, at index 1, and
// the existing one must survive.
TEST_F(TocEntryLinks, PutsALinkToTheTargetsTopLeftCornerOverTheReference) {
  AddOtherAnnotation("Text");
  Run();
  ASSERT_EQ(AnnotationCount(), 2);
  const pdf::Annotation link = vlmx::CallHost(pdf::DocModel::AnnotationAt, page, 1);
  EXPECT_EQ(vlmx::CallHost(pdf::DocModel::AnnotationSubtype, link), vlmx::MakeAtom("Link"));
  pdf::FixedRect rect;
  vlmx::CallHost(pdf::DocModel::AnnotationRect, link, &rect);
  EXPECT_EQ(rect, (pdf::FixedRect{Points(72), Points(612), Points(272), Points(600)}));
  // The destination array holds the page first, then the kind of view, then left and top, hence
  // the indexes 0, 2 and 3. Left 71.5 is stored as 72 and top 700.49 as 700.
  const pdf::Object destination = vlmx::CallHost(
      pdf::PdfObj::DictGet, vlmx::CallHost(pdf::DocModel::ActionDictionary, ActionOfAnnotation(1)),
      vlmx::MakeAtom("D"));
  EXPECT_TRUE(vlmx::CallHost(pdf::PdfObj::Equal, vlmx::CallHost(pdf::PdfObj::ArrayGet, destination, 0),
                             pageDictionary));
  EXPECT_EQ(vlmx::CallHost(pdf::PdfObj::IntegerValue, vlmx::CallHost(pdf::PdfObj::ArrayGet, destination, 2)),
            72);
  EXPECT_EQ(vlmx::CallHost(pdf::PdfObj::IntegerValue, vlmx::CallHost(pdf::PdfObj::ArrayGet, destination, 3)),
            700);
  // This has to hold before the next line reads kid 1 of the Reference as an element.
  ASSERT_EQ(KidsOf(reference), "MC Link") << "the annotation belongs to a Link element in the Reference";
  EXPECT_EQ(KidsOf(vlmx::ReadStructKid(reference, 1).element), "OBJR");
}

// The second run meets the Link element left by the first one and must add neither an annotation
// nor another kid.
TEST_F(TocEntryLinks, GivesAnEntryNoSecondLink) {
  Run();
  Run();
  EXPECT_EQ(AnnotationCount(), 1);
  EXPECT_EQ(KidsOf(reference), "MC Link");
}

// The entry is still paired with P5, but that locator no longer leads to an element, so there is
// no place to link to.
TEST_F(TocEntryLinks, LeavesAnEntryWhoseTargetHasNoElement) {
  elements.erase(u"P5");
  Run();
  EXPECT_EQ(AnnotationCount(), 0);
}

// The target has only marked content below it, so no Reference is found. The entry keeps its
// Reference but is retyped to P, which shows that the step also demands the type TOCI.
TEST_F(TocEntryLinks, LeavesAnEntryOfAnotherTypeOrWithoutReference) {
  pdf::Element found;
  EXPECT_FALSE(vlmx::FindReferenceKid(target, &found));
  vlmx::CallHost(pdf::StructWrite::SetType, entry, vlmx::MakeAtom("P"));
  Run();
  EXPECT_EQ(AnnotationCount(), 0);
}

}  // namespace
