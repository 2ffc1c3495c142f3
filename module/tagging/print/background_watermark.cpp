/*
 * Decides whether an object of a printed page is its background or its watermark and, if so, wraps
 * it in artifact containers appended to the page's output. The record's m_backgroundInfo and
 * m_watermarkInfo tell which of the two is still awaited; each is cleared on a match, so later
 * objects are no longer tested for it. The background test comes first, and an object that fails
 * it may still be taken as the watermark. g_pConversionContext must be set, because the property
 * dictionaries are made in its document.
 */
#include "module/tagging/print/background_watermark.h"

#include <cmath>

#include "module/capture/watermark_records.h"
#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/tagging/print/artifact_groups.h"
#include "module/tagging/print/margin_bands.h"
#include "module/tagging/print/page_tag_record.h"
#include "platform/pdf/fixed.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/positions.h"

namespace vlmx {

namespace {

/// The walk mode after the body range, where no background is looked for.
constexpr int32_t kAfterBody = 1;
/// A background covers more than 70 % and less than 130 % of the page.
constexpr float kBackgroundAreaTolerance = 30.0f;
/// A picture watermark's printed area lies within 15 percentage points of its Word area.
constexpr float kPictureAreaTolerance = 15.0f;

// Fixed values carry 16 fraction bits, so 98304 gives 1.5 points.
float Points(pdf::Fixed value) { return static_cast<float>(static_cast<double>(value) / 65536.0); }

pdf::FixedRect BoxOf(pdf::ContentObject element) {
  pdf::FixedRect box;
  CallHost(pdf::PageEditRead::BoundingBox, element, &box);
  return box;
}

pdf::ContentKind KindOf(pdf::ContentObject element) { return CallHost(pdf::PageEditRead::Kind, element); }

void Append(pdf::Content content, pdf::ContentObject object) {
  CallHost(pdf::PageEditWrite::InsertObject, content, pdf::kInsertLast, object);
}

pdf::Object FixedNumber(pdf::Fixed value) {
  return CallHost(pdf::PdfObj::NewFixed, g_pConversionContext->pdfObjDocument, false, value);
}

pdf::Object NewDictionary() {
  return CallHost(pdf::PdfObj::NewDictionary, g_pConversionContext->pdfObjDocument, false, 1);
}

pdf::Object BackgroundProperties(const pdf::FixedRect& box) {
  const pdf::Object properties = NewDictionary();
  CallHost(pdf::PdfObj::DictPutByKey, properties, "Type", NewNameObject("Background"));
  CallHost(pdf::PdfObj::DictPutByKey, properties, "Attached", NameArray("Top"));
  const pdf::Object bbox = CallHost(pdf::PdfObj::NewArray, g_pConversionContext->pdfObjDocument, false, 4);
  // PDF rectangle order: lower-left corner first, then upper-right.
  const pdf::Fixed values[] = {box.left, box.bottom, box.right, box.top};
  for (int32_t i = 0; i < 4; ++i) CallHost(pdf::PdfObj::ArrayPut, bbox, i, FixedNumber(values[i]));
  CallHost(pdf::PdfObj::DictPutByKey, properties, "BBox", bbox);
  return properties;
}

pdf::Object WatermarkProperties() {
  const pdf::Object properties = NewDictionary();
  CallHost(pdf::PdfObj::DictPutByKey, properties, "Type", NewNameObject("Pagination"));
  CallHost(pdf::PdfObj::DictPutByKey, properties, "Subtype", NewNameObject("Watermark"));
  return properties;
}

/// The element's share of the page minus 100, in percent (single precision).
float BackgroundAreaDeviation(const PageTagRecord& record, const pdf::FixedRect& box) {
  // On a 612 x 792 page the area is 484704; a 600 x 700 box covers about 86.7 %, a deviation of
  // -13.3 that passes, while 500 x 600 covers about 61.9 %, and -38.1 fails.
  const float pageArea = static_cast<float>(record.m_pageHeight * record.m_pageWidth);
  return (Points(box.top) - Points(box.bottom)) * (Points(box.right) - Points(box.left)) / pageArea * 100.0f -
         100.0f;
}

bool TagBackground(PageTagRecord& record, pdf::ContentObject element) {
  const pdf::FixedRect box = BoxOf(element);
  // The negated comparison also rejects a NaN, which an empty box on a page of zero area would
  // give. Nothing has been changed up to here, so the caller can go on to the watermark test.
  if (!(std::fabs(BackgroundAreaDeviation(record, box)) < kBackgroundAreaTolerance)) return false;
  const pdf::Content content = CallHost(pdf::PageEditWrite::NewContent);
  Append(content, element);
  Append(record.m_outputContent, NewArtifactContainer(BackgroundProperties(box), content));
  record.m_backgroundInfo = nullptr;
  return true;
}

// Accepts an image by size alone; its position is not compared. With a recorded areaPercent of 20,
// a printed share of 30 % fits and one of 36 % does not.
bool IsPictureWatermark(const PageTagRecord& record, pdf::ContentObject element) {
  if (KindOf(element) != pdf::ContentKind::Image) return false;
  const pdf::FixedRect box = BoxOf(element);
  const double area = (static_cast<double>(Points(box.top)) - Points(box.bottom)) *
                      (static_cast<double>(Points(box.right)) - Points(box.left)) /
                      (static_cast<double>(record.m_pageHeight) * record.m_pageWidth) * 100.0;
  return std::fabs(static_cast<float>(area) - record.m_watermarkInfo->areaPercent) <= kPictureAreaTolerance;
}

/// Whether the n - 1 objects after the first glyph are glyphs of the watermark's kind: paths for
/// an opaque text, images for a transparent one.
bool FollowingGlyphsFit(const PageTagRecord& record, int32_t first, size_t glyphs) {
  const pdf::ContentKind glyphKind =
      record.m_watermarkInfo->transparency == 0.0f ? pdf::ContentKind::Path : pdf::ContentKind::Image;
  const int32_t count = CallHost(pdf::PageEditRead::ObjectCount, record.m_pageContent);
  // Starts at 1 because the first glyph is the element the caller already holds. A run of glyphs
  // that would pass the end of the page content does not fit.
  for (size_t k = 1; k < glyphs; ++k) {
    const int64_t index = static_cast<int64_t>(first) + static_cast<int64_t>(k);
    if (index >= count) return false;
    const pdf::ContentObject glyph =
        CallHost(pdf::PageEditRead::ObjectAt, record.m_pageContent, static_cast<int32_t>(index));
    if (glyph.IsNone() || KindOf(glyph) != glyphKind) return false;
  }
  return true;
}

// The glyph count selects the case: 0 stands for a picture, 1 for a single object, and more for a
// text printed as that many consecutive objects. Objects in the top or bottom margin are refused
// in all three cases.
bool TagWatermark(PageTagRecord& record, pdf::ContentObject element, int32_t& elementIndex) {
  if (IsElementInTopMargin(record, element) || IsElementInBottomMargin(record, element)) return false;
  const size_t glyphs = record.m_watermarkInfo->glyphCount;
  if (glyphs == 0) {
    if (!IsPictureWatermark(record, element)) return false;
    AddWatermarkElement(record, element);
  } else if (glyphs == 1) {
    AddWatermarkElement(record, element);
  } else {
    // The whole run is checked before the first glyph is added, so a mismatch leaves no partial
    // watermark behind.
    if (!FollowingGlyphsFit(record, elementIndex, glyphs)) return false;
    AddWatermarkElement(record, element);
    // Glyphs are fetched by their position in m_pageContent, so these indexes hold only while
    // adding a glyph to the watermark does not shift that content.
    for (size_t k = 1; k < glyphs; ++k)
      AddWatermarkElement(record, CallHost(pdf::PageEditRead::ObjectAt, record.m_pageContent,
                                           elementIndex + static_cast<int32_t>(k)));
    // Moves to the last glyph taken, not past it: from index 5 with 4 glyphs, objects 5 to 8 are
    // used and the index becomes 8.
    elementIndex += static_cast<int32_t>(glyphs) - 1;
  }
  record.m_watermarkInfo = nullptr;
  return true;
}

}  // namespace

bool TagBackgroundOrWatermark(PageTagRecord& record, pdf::ContentObject element, int32_t& elementIndex,
                              int32_t walkMode) {
  if (record.m_backgroundInfo != nullptr && walkMode != kAfterBody && TagBackground(record, element))
    return true;
  if (record.m_watermarkInfo == nullptr) return false;
  return TagWatermark(record, element, elementIndex);
}

// Builds the nesting from the inside out: group content, group container, artifact content,
// artifact. Each level is made only while its handle is none, so a second element goes straight
// into the existing group content.
void AddWatermarkElement(PageTagRecord& record, pdf::ContentObject element) {
  if (record.m_watermarkGroupContent.IsNone())
    record.m_watermarkGroupContent = CallHost(pdf::PageEditWrite::NewContent);
  Append(record.m_watermarkGroupContent, element);
  if (record.m_watermarkGroupContainer.IsNone()) {
    record.m_watermarkGroupContainer = OpenArtifactGroupContainer("Background", "BG", "Watermark");
    CallHost(pdf::PageEditWrite::SetContainerContent, record.m_watermarkGroupContainer,
             record.m_watermarkGroupContent);
  }
  if (record.m_watermarkArtifactContent.IsNone()) {
    record.m_watermarkArtifactContent = CallHost(pdf::PageEditWrite::NewContent);
    Append(record.m_watermarkArtifactContent, record.m_watermarkGroupContainer);
  }
  // The artifact joins the output once, with the first element, which fixes its place in the
  // output order; appending it again for later glyphs would duplicate it.
  if (record.m_watermarkArtifact.IsNone()) {
    record.m_watermarkArtifact =
        NewArtifactContainer(WatermarkProperties(), record.m_watermarkArtifactContent);
    Append(record.m_outputContent, record.m_watermarkArtifact);
  }
}

}  // namespace vlmx
