/*
 * Goes through the sections by 1-based index and hands each one's primary header, then its primary
 * footer, to two marking loops, one for floating and one for inline shapes. The loops fetch the
 * band anew from the document for each shape, so no band or shape object is kept between steps.
 */
#include "module/capture/header_footer_figures.h"

#include "module/include/errors/swallow.h"
#include "module/include/host_frame.h"
#include "module/tagging/tagging_context.h"
#include "platform/com/error.h"
#include "platform/word/document.h"
#include "platform/word/range.h"
#include "platform/word/sections.h"
#include "platform/word/shapes.h"

namespace vlmx {

namespace {

using word::WdHeaderFooterIndex;

enum class Band { Header, Footer };

/// The primary header or footer of section `s`, reached afresh from the document each time.
word::HeaderFooter PrimaryBand(const word::Document& document, int32_t section, Band band) {
  const word::Section item = document.Sections().Item(section);
  const word::HeadersFooters bands = band == Band::Header ? item.Headers() : item.Footers();
  return bands.Item(WdHeaderFooterIndex::Primary);
}

// The write's own result does not count: a shape that refuses a text keeps its own.
template <typename AnyShape>
void WriteMarker(const AnyShape& shape, std::u16string_view marker) {
  // Just the write runs inside Swallow. The shape is fetched while the caller builds the argument,
  // so an Item(j) that fails is not absorbed here and ends the walk.
  Swallow(ErrorKinds::Com, "CollectHeaderFooterFigures", [&] { shape.SetAlternativeText(marker); });
}

void MarkFloatingShapes(const word::Document& document, int32_t section, Band band,
                        std::u16string_view marker) {
  // One count serves the whole loop, since writing alternative text neither adds nor removes a
  // shape; with a count of 0 nothing is written.
  const int32_t count = PrimaryBand(document, section, band).Shapes().Count();
  for (int32_t j = 1; j <= count; ++j)
    WriteMarker(PrimaryBand(document, section, band).Shapes().Item(j), marker);
}

void MarkInlineShapes(const word::Document& document, int32_t section, Band band,
                      std::u16string_view marker) {
  // Inline shapes sit in the band's text, so they are reached through its range and not through
  // Shapes().
  const int32_t count = PrimaryBand(document, section, band).Range().InlineShapes().Count();
  for (int32_t j = 1; j <= count; ++j)
    WriteMarker(PrimaryBand(document, section, band).Range().InlineShapes().Item(j), marker);
}

}  // namespace

com::HRESULT CollectHeaderFooterFigures(TaggingContext& context) {
  const word::Document document(context.m_document.Object());
  if (!document) throw com::Error(com::E_POINTER, "CollectHeaderFooterFigures: no document");
  HostFrame frame;
  const int32_t sections = document.Sections().Count();
  for (int32_t s = 1; s <= sections; ++s) {
    MarkFloatingShapes(document, s, Band::Header, kHeaderFigureMarker);
    MarkInlineShapes(document, s, Band::Header, kHeaderInlineFigureMarker);
    MarkFloatingShapes(document, s, Band::Footer, kFooterFigureMarker);
    MarkInlineShapes(document, s, Band::Footer, kFooterInlineFigureMarker);
  }
  return com::S_OK;
}

}  // namespace vlmx
