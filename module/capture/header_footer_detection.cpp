/*
 * Inspects the document through Word and records two findings in the TaggingContext: the watermark
 * in the first section's primary header, and the presence of headers and footers. The watermark
 * scan goes through the header's shapes, noting anchor pages in g_FloatingObjectPages on the way,
 * and takes the kind from the shape's name. The header check tries the document-wide page setup
 * before it asks the sections one by one, and passes a positive answer on to the global conversion
 * settings. Word failures come back as HRESULTs, but a missing document in the watermark scan
 * throws.
 */
#include "module/capture/header_footer_detection.h"

#include "module/capture/scan_result.h"
#include "module/capture/word_information.h"
#include "module/include/conversion_context.h"
#include "module/include/host_frame.h"
#include "module/tagging/tagging_context.h"
#include "module/tagging/tagging_globals.h"
#include "module/workflow/usage_event.h"
#include "platform/word/document.h"
#include "platform/word/range.h"
#include "platform/word/sections.h"
#include "platform/word/shapes.h"

namespace vlmx {

namespace {

/// Slots of m_watermarkValues.
constexpr size_t kWatermarkObjectCount = 0;
constexpr size_t kWatermarkObjectStart = 1;
/// Document.ComputeStatistics: the number of pages.
constexpr int32_t kStatisticPages = 2;

word::Shapes FirstPrimaryHeaderShapes(const word::Document& document) {
  return document.Sections().First().Headers().Item(word::WdHeaderFooterIndex::Primary).Shapes();
}

/// Page objects a text watermark prints as: one per character other than blanks and tabs.
uint32_t PrintedCharacterCount(std::u16string_view text) {
  uint32_t count = 0;
  // "TOP SECRET" counts as 9, since the blank between the words is left out.
  for (const char16_t c : text)
    if (c != u' ' && c != u'\t') ++count;
  return count;
}

void MarkShapesPresent(const CConversionContext* conversion) {
  if (conversion == nullptr || conversion->settings.collectUsageEvents == 0 || !conversion->usageEvent)
    return;
  uint32_t& flag = conversion->usageEvent->GetCounters()[usage_counter::HasShapes];
  // The counter serves as a flag: it goes from 0 to 1 once, however many shapes follow.
  if (flag == 0) flag = 1;
}

/// Notes the page a header shape is anchored on; nothing that fails here stops the scan.
void NoteAnchorPage(const word::Document& document, const word::Shape& shape) {
  try {
    HostFrame frame;
    const int32_t page = InformationInt(shape.Anchor(), word::WdInformation::ActiveEndPageNumber);
    const int32_t pages = document.Call<int32_t>(u"ComputeStatistics", kStatisticPages);
    // Only printed pages are kept: with 5 pages, 1 to 5 pass, while 0 or a negative answer from
    // Word is dropped.
    if (page < 1 || page > pages) return;
    g_FloatingObjectPages.insert(page);
    MarkShapesPresent(g_pConversionContext);
  } catch (...) {
    SwallowCurrent(ErrorKinds::Any, "DetectPictureWatermarks");
  }
}

/// Takes the watermark's kind from the shape's name; false when it is no watermark.
bool RecogniseWatermark(TaggingContext& context, const word::Shape& shape) {
  const std::u16string name = shape.Name();
  // The name need only contain the marker, so a suffix added to it does not matter.
  if (name.find(kPictureWatermarkName) != std::u16string::npos) {
    context.m_watermarkKind = WatermarkKind::Picture;
    context.m_watermarkValues[kWatermarkObjectCount] = 1;
    return true;
  }
  if (name.find(kTextWatermarkName) == std::u16string::npos) return false;
  // The text is read before the kind is set, so if Word fails here the kind stays None and the
  // count stays 0.
  context.m_watermarkValues[kWatermarkObjectCount] = PrintedCharacterCount(shape.TextEffect().Text());
  context.m_watermarkKind = WatermarkKind::Text;
  return true;
}

bool AnySectionHasPrimaryHeader(const word::Sections& sections) {
  const int32_t count = sections.Count();
  // Word counts sections from 1; the first one that has the header ends the search.
  for (int32_t i = 1; i <= count; ++i)
    if (sections.Item(i).Headers().Item(word::WdHeaderFooterIndex::Primary).Exists()) return true;
  return false;
}

}  // namespace

com::HRESULT DetectPictureWatermarks(TaggingContext& context) {
  // Resetting first means that every early exit leaves "no watermark" rather than the result of an
  // earlier run.
  context.m_watermarkValues[kWatermarkObjectCount] = 0;
  context.m_watermarkKind = WatermarkKind::None;
  const word::Document document(context.m_document.Object());
  if (!document) throw com::Error(com::E_POINTER, "DetectPictureWatermarks: no document");
  word::Shapes shapes;
  int32_t count = 0;
  // Reaching the shapes is guarded apart from the loop, so a failure here becomes E_FAIL while one
  // inside the loop keeps its own HRESULT.
  const bool reached = Swallow(ErrorKinds::Com, "DetectPictureWatermarks", [&] {
    shapes = FirstPrimaryHeaderShapes(document);
    count = shapes.Count();
  });
  if (!reached) return com::E_FAIL;
  return ResultOfComStep("DetectPictureWatermarks", [&] {
    for (int32_t i = 1; i <= count; ++i) {
      const word::Shape shape = shapes.Item(i);
      if (!shape) continue;
      // The page is noted before the name is examined, so the watermark's own page is included;
      // the first watermark ends the loop, and shapes after it are not visited.
      NoteAnchorPage(document, shape);
      if (RecogniseWatermark(context, shape)) break;
    }
    context.m_watermarkValues[kWatermarkObjectStart] = 0;
    return com::S_OK;
  });
}

com::HRESULT DetectHeadersFooters(TaggingContext& context) {
  // When detection is disabled, the context's header and footer fields keep their values.
  if (context.isHeaderFooterEnabled == 0) return com::S_OK;
  const com::HRESULT result = ResultOfComStep("DetectHeadersFooters", [&] {
    const word::Document document(context.m_document.Object());
    const word::PageSetup setup = document.PageSetup();
    context.m_differentFirstPage = setup.DifferentFirstPageHeaderFooter() ? 1 : 0;
    context.m_oddEvenPages = setup.OddAndEvenPagesHeaderFooter() ? 1 : 0;
    // Either page-setup option is proof enough and spares the walk over the sections, which costs
    // several Word calls for each one.
    context.m_hasHeadersFooters = context.m_differentFirstPage != 0 || context.m_oddEvenPages != 0 ? 1 : 0;
    if (context.m_hasHeadersFooters == 0)
      context.m_hasHeadersFooters = AnySectionHasPrimaryHeader(document.Sections()) ? 1 : 0;
    return com::S_OK;
  });
  // This runs after a failed step too, so a finding made before the failure still reaches the
  // settings.
  if (context.m_hasHeadersFooters != 0 && g_pConversionContext != nullptr)
    g_pConversionContext->settings.headerFooterPresent = 1;
  return com::FAILED(result) ? com::E_FAIL : result;
}

}  // namespace vlmx
