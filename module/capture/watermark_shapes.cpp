/*
 * Reads two page decorations from Word and hands them to the context as owned records: the page
 * size when the background is visible, and the first watermark found among the primary header
 * shapes reached through the first section. The background is read first and does not depend on
 * the header. The watermark search runs only after the header story is known to hold shapes. A
 * context field is replaced only when something was found.
 */
#include "module/capture/watermark_shapes.h"

#include <memory>
#include <optional>
#include <string>

#include "module/capture/watermark_records.h"
#include "module/include/errors/swallow.h"
#include "module/include/present_story.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/shape_geometry.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

/// The names Word gives the shapes of its own watermarks.
constexpr std::u16string_view kPictureWatermarkName = u"WordPictureWatermark";
constexpr std::u16string_view kTextWatermarkName = u"PowerPlusWaterMarkObject";
/// A watermark is looked for only among this many header shapes or more.
constexpr int32_t kMinimumHeaderShapes = 3;
constexpr int32_t kFirstSection = 1;

std::unique_ptr<PageBackgroundInfo> VisibleBackground(const word::Document& document) {
  // Visible is a number in which any value but 0, usually -1, means shown.
  if (document.Background().Fill().Visible() == 0) return nullptr;
  const word::PageSetup setup = document.PageSetup();
  auto record = std::make_unique<PageBackgroundInfo>();
  record->pageWidth = static_cast<float>(setup.PageWidth());
  record->pageHeight = static_cast<float>(setup.PageHeight());
  return record;
}

/// Whether the document's primary header story holds shapes; false when it has no such story.
bool PrimaryHeaderHasShapes(const word::Document& document) {
  const std::optional<word::Range> header =
      PresentStory(document.StoryRanges(), word::WdStoryType::PrimaryHeader, "CollectWatermarkShapes");
  return header && SwallowOr(ErrorKinds::Com, "CollectWatermarkShapes", false,
                             [&] { return header->ShapeRange().Count() > 0; });
}

std::unique_ptr<WatermarkInfo> PictureWatermark(const word::Shape& shape) {
  auto record = std::make_unique<WatermarkInfo>();
  record->width = static_cast<float>(shape.Width());
  record->height = static_cast<float>(shape.Height());
  // The array carries data both ways: width and height go in, and the page share comes back in the
  // third place.
  float values[3] = {record->width, record->height, 0.0f};
  ComputePageAreaPercent(values, shape.Anchor());
  record->areaPercent = values[2];
  return record;
}

std::unique_ptr<WatermarkInfo> TextWatermark(const word::Shape& shape) {
  auto record = std::make_unique<WatermarkInfo>();
  const std::u16string text = shape.AlternativeText();
  // The characters are counted in the shape's alternative text, so a change to that text changes
  // the count.
  record->glyphCount = static_cast<size_t>(TextLengthLessWordCount(text.c_str()));
  record->rotation = static_cast<float>(shape.Rotation());
  record->transparency = static_cast<float>(shape.Fill().Transparency());
  return record;
}

/// The record of the first watermark shape, picture names tested first; null when none is one.
std::unique_ptr<WatermarkInfo> FirstWatermark(const word::Shapes& shapes) {
  for (int32_t i = 1, n = shapes.Count(); i <= n; ++i) {
    const word::Shape shape = shapes.Item(i);
    const std::u16string name = shape.Name();
    // The name is searched, not compared, because Word adds to it: "WordPictureWatermark1" still
    // matches. The first match ends the loop, so later watermarks are ignored.
    if (name.find(kPictureWatermarkName) != std::u16string::npos) return PictureWatermark(shape);
    if (name.find(kTextWatermarkName) != std::u16string::npos) return TextWatermark(shape);
  }
  return nullptr;
}

}  // namespace

void CollectWatermarkShapes(DocPrepContext& context, const word::Document& document) {
  if (auto background = VisibleBackground(document)) context.backgroundInfo = std::move(background);
  if (!PrimaryHeaderHasShapes(document)) return;
  const word::Shapes shapes =
      document.Sections().Item(kFirstSection).Headers().Item(word::WdHeaderFooterIndex::Primary).Shapes();
  // With two shapes or fewer the search ends here, even if one of them bears a watermark name.
  if (shapes.Count() < kMinimumHeaderShapes) return;
  if (auto watermark = FirstWatermark(shapes)) context.watermarkInfo = std::move(watermark);
}

}  // namespace vlmx
