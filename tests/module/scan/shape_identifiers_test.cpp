// Shape identifiers through the Word stand-in: what the scan writes into Word and what it files.
#include <gtest/gtest.h>

#include "module/capture/shape_identifiers.h"
#include "module/capture/shape_placement.h"
#include "module/capture/shape_registry.h"
#include "module/logging/process_cache.h"
#include "platform/win/scoped_user_profile.h"
#include "tests/module/scan/scan_fixture.h"

namespace scan_test {
namespace {

using standins::document::build::FloatingPicture;
using standins::document::build::Picture;
using vlmx::ShapeIdValue;
using vlmx::WordShapeRecord;

// P1 has two inline pictures; P2 and P3 have three floating ones between them. The second picture
// of each kind has an empty alternative text, which separates shapes with a text of their own from
// those without. The umlaut, sharp s and snowman check that texts survive as Unicode.
class ShapeIdentifiersTest : public ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    DocxBuilder builder;
    builder.Paragraph("a", Picture("Ölbild ☃"), "b", Picture(""))
        .Paragraph(FloatingPicture("Straße"), "c", FloatingPicture(""))
        .Paragraph(FloatingPicture("next paragraph"), "d");
    Open(builder);
  }
};

// Inline shapes get "#yIS" and floating ones "#y" after the locator, each with its own count. The
// count starts again in every paragraph, so the third floating shape of the document is P3#y1.
TEST_F(ShapeIdentifiersTest, NumbersShapesThroughTheirAnchorParagraphAndWritesTheIdentifiers) {
  const auto context = NewContext();
  EXPECT_EQ(document.InlineShapes().Item(1).AlternativeText(), u"P1#yIS1");
  EXPECT_EQ(document.InlineShapes().Item(2).AlternativeText(), u"P1#yIS2");
  EXPECT_EQ(document.Shapes().Item(1).AlternativeText(), u"P2#y1");
  EXPECT_EQ(document.Shapes().Item(2).AlternativeText(), u"P2#y2");
  EXPECT_EQ(document.Shapes().Item(3).AlternativeText(), u"P3#y1");
}

// The identifier overwrites the alternative text in Word, so the author's text has to be saved in
// the map first. A missing key means that there was no text to save.
TEST_F(ShapeIdentifiersTest, KeepsTheShapesOwnTextsInUnicodeAndOnlyWhenTheyHaveSome) {
  const auto context = NewContext();
  ASSERT_TRUE(context->m_shapeMap.contains("P1#yIS1"));
  EXPECT_EQ(context->m_shapeMap.at("P1#yIS1").alternativeText, u"Ölbild ☃");
  EXPECT_EQ(context->m_shapeMap.at("P2#y1").alternativeText, u"Straße");
  EXPECT_FALSE(context->m_shapeMap.contains("P1#yIS2"));
  EXPECT_FALSE(context->m_shapeMap.contains("P2#y2"));
}

// The second number is the shape's index in its Word collection, the first is 1 for a hit. The
// last argument chooses between the inline and the floating identifiers, so looking up an inline
// one among the floating gives {0, 0}.
TEST_F(ShapeIdentifiersTest, RegistersEveryIdentifierWithItsShapeIndex) {
  const auto context = NewContext();
  EXPECT_EQ(context->m_allShapeIds.size(), 5u);
  EXPECT_EQ(vlmx::FindShapeIdRecord(context->m_shapeIdsOther, u"P2#y2", false), (ShapeIdValue{1, 2}));
  EXPECT_EQ(vlmx::FindShapeIdRecord(context->m_shapeIdsOther, u"P1#yIS2", true), (ShapeIdValue{1, 2}));
  EXPECT_EQ(vlmx::FindShapeIdRecord(context->m_shapeIdsOther, u"P1#yIS2", false), (ShapeIdValue{0, 0}));
  EXPECT_TRUE(context->m_mapGroupShapes.empty());
}

TEST_F(ShapeIdentifiersTest, FilesPlacementRecordsWithTheInlineShapesRangesAndPage) {
  const auto context = NewContext();
  const WordShapeRecord& first = context->m_mapShapeRecords.at("P1#yIS1");
  // The letter "a" takes position 0, so the first picture covers 1 to 2. After it comes "b" at 2,
  // which puts the second picture at 3.
  EXPECT_EQ(first.rangeStart, 1);
  EXPECT_EQ(first.rangeEnd, 2);
  EXPECT_EQ(first.wrapType, -1);
  // Page indexes count from 0, unlike Word's page numbers.
  EXPECT_EQ(first.pageIndex, 0);
  EXPECT_EQ(context->m_mapShapeRecords.at("P1#yIS2").rangeStart, 3);
  // A floating picture that is not in line with the text has no marker and no page.
  const WordShapeRecord& floating = context->m_mapShapeRecords.at("P2#y1");
  EXPECT_EQ(floating.markerPosition, -1);
  EXPECT_EQ(floating.pageIndex, -1);
  EXPECT_EQ(floating.lastInSegment, 1);
  EXPECT_EQ(floating.rangeStart, -1);
}

TEST_F(ShapeIdentifiersTest, LeavesShapesOfParagraphsWithoutLocatorUntouched) {
  // Has to come before NewContext, whose constructor writes the identifiers. Without a locator no
  // identifier can be formed, so the shape keeps its text and is not registered, while the shape
  // in P3 is numbered as usual.
  document.Paragraphs().Item(2).SetID(u"");
  const auto context = NewContext();
  EXPECT_EQ(document.Shapes().Item(1).AlternativeText(), u"Straße");
  EXPECT_EQ(document.Shapes().Item(3).AlternativeText(), u"P3#y1");
  EXPECT_FALSE(context->m_allShapeIds.contains(u"P2#y1"));
}

TEST_F(ShapeIdentifiersTest, WithTheShapeFlagOffNoShapeIsTouched) {
  const win::ScopedUserProfile profile(
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_LOCAL_MACHINE\\Software\\Orvel\\Orvel Pendrix\\QX\\FeatureState]\n"
      "\"4287242\"=dword:00000000\n");
  // A flag value cached earlier would hide the one set in the profile above.
  vlmx::ForgetProcessCaches();
  const auto context = NewContext();
  EXPECT_EQ(document.Shapes().Item(1).AlternativeText(), u"Straße");
  EXPECT_TRUE(context->m_allShapeIds.empty());
  // Only the shape step is skipped; the scan goes on and still fetches the tables.
  EXPECT_TRUE(static_cast<bool>(context->m_tables));
}

// The selection is already fetched when the scan stops, but the line breaks have not been counted
// yet.
TEST_F(ShapeIdentifiersTest, TheScanStopsAfterTheShapesWithoutTheDynamicView) {
  const auto context = NewContext();
  EXPECT_EQ(context->m_scanStopped, 1);
  EXPECT_TRUE(static_cast<bool>(context->m_selection));
  EXPECT_TRUE(context->m_lineBreaks.empty());
}

// Both TB and T lead to the registry for tables, L to the one for lists. The header flag matters
// as well: "P9F" is filed as a footer only with inHeader false, and with it true "P8F" ends up
// among the others. An empty identifier also goes there.
TEST_F(ScanTest, RegistriesSortIdentifiersByTheirLocatorLettersAndMarkGroups) {
  Open(DocxBuilder().Paragraph("no shapes"));
  const auto context = NewContext();
  using Registry = vlmx::ShapeIdRegistry vlmx::TaggingContext::*;
  struct Case {
    std::u16string identifier;
    bool inHeader;
    Registry registry;
  };
  const Case cases[] = {
      {u"P4TB2#y1", false, &vlmx::TaggingContext::m_shapeIdsT},
      {u"P4C1T2#y1", false, &vlmx::TaggingContext::m_shapeIdsT},
      {u"P4L1#y1", false, &vlmx::TaggingContext::m_shapeIdsL},
      {u"P4#yIS1", false, &vlmx::TaggingContext::m_shapeIdsOther},
      {u"P9H#y1", true, &vlmx::TaggingContext::m_shapeIdsH},
      {u"P9F#y1", false, &vlmx::TaggingContext::m_shapeIdsF},
      {u"P8F#y1", true, &vlmx::TaggingContext::m_shapeIdsOther},
      {u"", false, &vlmx::TaggingContext::m_shapeIdsOther},
  };
  int32_t index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.identifier.begin(), c.identifier.end()));
    // The rising index gives each case its own value, so a hit below cannot come from an earlier
    // case.
    vlmx::RegisterShapeId(*context, c.identifier,
                          {.shapeIndex = ++index, .inHeader = c.inHeader, .isGroup = true});
    EXPECT_EQ(vlmx::FindShapeIdRecord((*context).*c.registry, c.identifier, false), (ShapeIdValue{1, index}));
  }
  EXPECT_EQ(context->m_mapGroupShapes.count("P4C1T2#y1"), 1u);
  // Every case is marked as a group, but an empty identifier is not filed as one. It is still
  // counted among all the identifiers below.
  EXPECT_EQ(context->m_mapGroupShapes.count(""), 0u);
  EXPECT_EQ(context->m_allShapeIds.size(), std::size(cases));
}

// A repeated identifier does not replace the earlier record. Both stay in the order they came, and
// the lookup returns the first, with index 4 rather than 7.
TEST_F(ScanTest, EqualIdentifiersStandSideBySideAndTheFirstIsFound) {
  Open(DocxBuilder().Paragraph("no shapes"));
  const auto context = NewContext();
  vlmx::RegisterShapeId(*context, u"P2#y1", {.shapeIndex = 4});
  vlmx::RegisterShapeId(*context, u"P2#y1", {.shapeIndex = 7});
  EXPECT_EQ(context->m_shapeIdsOther.floating.at(u"P2#y1").size(), 2u);
  EXPECT_EQ(vlmx::FindShapeIdRecord(context->m_shapeIdsOther, u"P2#y1", false), (ShapeIdValue{1, 4}));
  EXPECT_EQ(context->m_allShapeIds.count(u"P2#y1"), 2u);
}

// The key must stand at the very front and have a number between its braces; anything else stays
// as it is.
TEST(MediaKeyTest, StripsOnlyANumberedKeyInFront) {
  EXPECT_EQ(vlmx::WithoutMediaKey(u"{5}:Logo"), u"Logo");
  EXPECT_EQ(vlmx::WithoutMediaKey(u"{x}:Logo"), u"{x}:Logo");
  EXPECT_EQ(vlmx::WithoutMediaKey(u"Logo {5}:"), u"Logo {5}:");
  EXPECT_EQ(vlmx::WithoutMediaKey(u""), u"");
}

}  // namespace
}  // namespace scan_test
