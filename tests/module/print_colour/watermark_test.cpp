// The watermark and page-background records of the capture after the first print.
#include "module/capture/watermark_shapes.h"

#include "module/capture/watermark_records.h"
#include "tests/module/print_colour/print_colour_fixture.h"

namespace print_colour_test {
namespace {

using standins::document::build::RawInline;

/// A VML shape of the header, named by its id, with an alternative text.
std::string VmlShapeXml(const std::string& id, const std::string& alt) {
  // The fixed size of 400 by 100 points is what the picture test measures, and the negative
  // z-index puts the shape behind the text.
  return "<w:r><w:pict><v:shape id=\"" + id + "\" alt=\"" + alt +
         "\" style=\"position:absolute;width:400pt;height:100pt;z-index:-1\"/></w:pict></w:r>";
}

// CollectWatermarkShapes fills two separate records in the context, one for the page colour and
// one for the header's watermark. A null record means that none was found, so each test checks the
// one it expects and often that the other stays null.
class WatermarkTest : public PrintColourTest {};

TEST_F(WatermarkTest, AVisiblePageColourGivesTheBackgroundRecord) {
  vlmx::DocPrepContext& prep = Open(DocxBuilder().PageBackground("FFEE00").Paragraph("Body"));
  vlmx::CollectWatermarkShapes(prep, document);
  ASSERT_NE(prep.backgroundInfo, nullptr);
  EXPECT_FLOAT_EQ(prep.backgroundInfo->pageWidth, 612.0f);
  EXPECT_FLOAT_EQ(prep.backgroundInfo->pageHeight, 792.0f);
  EXPECT_EQ(prep.watermarkInfo, nullptr);
}

TEST_F(WatermarkTest, TheFirstWatermarkAmongThreeHeaderShapesIsRecorded) {
  // The logo comes first and is passed over because its name is not that of a watermark. The two
  // shapes after it both qualify, and the earlier one is taken.
  const std::string header = VmlShapeXml("Logo1", "Logo") +
                             VmlShapeXml("PowerPlusWaterMarkObject357", "DO NOT COPY") +
                             VmlShapeXml("WordPictureWatermark2", "");
  vlmx::DocPrepContext& prep = Open(DocxBuilder().Paragraph("Body").Header(RawInline(header)));
  vlmx::CollectWatermarkShapes(prep, document);
  EXPECT_EQ(prep.backgroundInfo, nullptr);
  ASSERT_NE(prep.watermarkInfo, nullptr);
  // Spaces are not counted: "DO NOT COPY" has 11 characters with 2 spaces between its 3 words,
  // which leaves 9.
  EXPECT_EQ(prep.watermarkInfo->glyphCount, 9u) << "11 characters, 3 words";
  EXPECT_FLOAT_EQ(prep.watermarkInfo->width, 0.0f) << "a text watermark";
}

TEST_F(WatermarkTest, TwoHeaderShapesOrNoHeaderGiveNoWatermark) {
  // The second shape has the name of a picture watermark, so it is the count of two shapes that
  // keeps the record from being made.
  const std::string header = VmlShapeXml("Logo1", "Logo") + VmlShapeXml("WordPictureWatermark2", "");
  vlmx::DocPrepContext& twoShapes = Open(DocxBuilder().Paragraph("Body").Header(RawInline(header)));
  vlmx::CollectWatermarkShapes(twoShapes, document);
  EXPECT_EQ(twoShapes.watermarkInfo, nullptr);

  // Open puts a new context into request->docPrep, so the reference twoShapes must not be used
  // from here on.
  vlmx::DocPrepContext& bare = Open(DocxBuilder().Paragraph("Body"));
  vlmx::CollectWatermarkShapes(bare, document);
  EXPECT_EQ(bare.watermarkInfo, nullptr);
  EXPECT_EQ(bare.backgroundInfo, nullptr);
}

TEST_F(WatermarkTest, APictureWatermarkRecordsItsSizeAndShareOfThePage) {
  // Four shapes are enough for the search, and the picture in third place comes before the text
  // watermark "LATER". The glyph count of 0 below confirms that the picture was taken.
  const std::string header = VmlShapeXml("Logo1", "") + VmlShapeXml("Logo2", "") +
                             VmlShapeXml("WordPictureWatermark9", "") +
                             VmlShapeXml("PowerPlusWaterMarkObject1", "LATER");
  vlmx::DocPrepContext& prep = Open(DocxBuilder().Paragraph("Body").Header(RawInline(header)));
  vlmx::CollectWatermarkShapes(prep, document);
  ASSERT_NE(prep.watermarkInfo, nullptr);
  EXPECT_FLOAT_EQ(prep.watermarkInfo->width, 400.0f);
  EXPECT_FLOAT_EQ(prep.watermarkInfo->height, 100.0f);
  // The share is a percentage and not a fraction: 40000 of 484704 square points is about 8.25.
  EXPECT_NEAR(prep.watermarkInfo->areaPercent, 400.0 * 100.0 / (612.0 * 792.0) * 100.0, 1e-3);
  EXPECT_EQ(prep.watermarkInfo->glyphCount, 0u);
}

}  // namespace
}  // namespace print_colour_test
