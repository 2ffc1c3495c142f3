/*
 * Works in two passes, with the shapes' alternative texts as the link between them.
 * MarkTransparentShapes makes visible fills and shadows opaque, stores the old values in two
 * record lists of the context and puts a marker before the alternative text. ColorShapeFills
 * recognises the shapes by that marker, so it has to run second. Both passes take the floating
 * shapes before the inline ones and go down into groups, canvases and diagrams. PDF/A-1 requests
 * skip the transparency part, but their floating shapes still get the wrapping change.
 */
#include "module/marking/shape_transparency.h"

#include <memory>
#include <optional>
#include <string>

#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/marking_settings.h"
#include "module/marking/transparency_record.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

/// The PDF standard codes of PDF/A-1a and PDF/A-1b, which allow no transparency.
constexpr int32_t kPdfA1a = 1;
constexpr int32_t kPdfA1b = 2;
/// Word before 2002 prints embedded objects of these classes itself; they are left alone.
constexpr int32_t kWord2002 = 10;
constexpr std::u16string_view kOldPictureClass = u"Word.Picture.6";
constexpr std::u16string_view kUnknownClass = u"Unknown";

bool AllowsTransparency(const CConversionContext& request) {
  return request.settings.conformance != kPdfA1a && request.settings.conformance != kPdfA1b;
}

bool IsMarked(std::u16string_view alternativeText) {
  return alternativeText.starts_with(kTransparencyMarkerText);
}

std::u16string MarkedText(std::u16string_view old) {
  return std::u16string(kTransparencyMarkerText).append(old);
}

/// The 0-based page Word reports for the selection after selecting an object.
int32_t SelectedPageIndex(const word::Document& document) {
  // Word counts pages from 1. The answer is about the current selection, so the object has to be
  // selected before this call.
  const com::Variant page =
      document.ActiveWindow().Selection().Information(word::WdInformation::ActiveEndPageNumber);
  return com::FromVariant<int32_t>(page.ConvertedTo(com::VT_I4)) - 1;
}

bool IsCanvasOrDiagram(word::MsoShapeType type) {
  return type == word::MsoShapeType::Canvas || type == word::MsoShapeType::Diagram;
}

/// A visible 3-D effect keeps the shape out; a shape whose 3-D look cannot be read passes.
bool HasVisibleThreeD(const word::Shape& shape) {
  return SwallowOr(ErrorKinds::Com, "MarkTransparentShape", false,
                   [&] { return shape.ThreeD().Visible() != 0; });
}

/// Whether an inline shape is one that Word before 2002 leaves to itself: an embedded object, or
/// an object of an old picture class.
bool IsLeftOutInline(const CConversionContext& request, const word::InlineShape& shape) {
  // From version 10 on no inline shape is left out. Marking and colouring both ask here, so they
  // leave out the same shapes.
  if (marking::WordVersion(request) >= kWord2002) return false;
  if (shape.Type() == word::WdInlineShapeType::EmbeddedOleObject) return true;
  const word::OLEFormat ole = shape.OLEFormat();
  if (!ole) return false;
  const std::u16string type = ole.ClassType();
  return type == kOldPictureClass || type == kUnknownClass;
}

void MarkFillAndShadow(DocPrepContext& context, const word::Shape& shape, int32_t pageIndex) {
  const word::FillFormat fill = shape.Fill();
  const word::ShadowFormat shadow = shape.Shadow();
  if (!fill && !shadow) return;
  // Office writes true as -1, hence the tests against zero. An invisible fill or shadow counts as
  // opaque and is not written to below.
  const bool fillVisible = fill && fill.Visible() != 0;
  const bool shadowVisible = shadow && shadow.Visible() != 0;
  const double fillT = fillVisible ? fill.Transparency() : 0.0;
  const double shadowT = shadowVisible ? shadow.Transparency() : 0.0;
  // One record holds both values: a fill at 0.5 with an opaque shadow stores 0.5 and 0.
  if (fillT > 0.0 || shadowT > 0.0) {
    auto record = std::make_unique<TransparencyRecord>();
    record->fillTransparency = fillT;
    record->shadowTransparency = shadowT;
    record->shadowVisible = shadowVisible ? 1 : 0;
    record->alternativeText = shape.AlternativeText();
    record->pageIndex = pageIndex;
    // The record takes the old text before the marker goes in front of it. If this write throws,
    // the record is dropped and the shape keeps its transparency, because the values are cleared
    // further down.
    shape.SetAlternativeText(MarkedText(record->alternativeText));
    context.shapeTransparencyList.push_back(std::move(record));
  }
  if (fillVisible) fill.SetTransparency(0.0);
  if (shadowVisible) shadow.SetTransparency(0.0);
}

void MarkInlineShape(DocPrepContext& context, const word::Document& document,
                     const word::InlineShape& shape) {
  shape.Select();
  const int32_t pageIndex = SelectedPageIndex(document);
  const word::FillFormat fill = shape.Fill();
  // A missing or invisible fill leaves the shape as it is; inline shapes are judged by their fill
  // alone, without a shadow.
  if (!fill || fill.Visible() == 0) return;
  const double transparency = fill.Transparency();
  if (transparency > 0.0) {
    auto record = std::make_unique<TransparencyRecord>();
    record->fillTransparency = transparency;
    // If the text cannot be read, the record keeps an empty one and the shape gets the bare
    // marker.
    record->alternativeText = SwallowOr(ErrorKinds::Com, "MarkTransparentShapes", std::u16string(),
                                        [&] { return shape.AlternativeText(); });
    record->pageIndex = pageIndex;
    shape.SetAlternativeText(MarkedText(record->alternativeText));
    context.inlineTransparencyList.push_back(std::move(record));
  }
  if (fill.Visible() != 0) fill.SetTransparency(0.0);
}

void MarkFloatingShapes(DocPrepContext& context, const CConversionContext& request,
                        const word::Document& document) {
  const word::Shapes shapes = document.Shapes();
  for (int32_t i = 1, n = shapes.Count(); i <= n; ++i) {
    // Empties Word's undo list at every shape, so that the edits of this loop do not pile up in
    // it.
    if (marking::WordVersion(request) >= marking::kWord2000) document.UndoClear();
    const word::Shape shape = shapes.Item(i);
    // A failure with the wrapping is swallowed on its own, so the shape still goes on to the
    // transparency step.
    Swallow(ErrorKinds::Com, "MarkTransparentShapes", [&] {
      const word::WrapFormat wrap = shape.WrapFormat();
      if (wrap.Type() == word::WdWrapType::Through) wrap.SetType(word::WdWrapType::Tight);
    });
    if (!AllowsTransparency(request)) continue;
    shape.Select();
    MarkTransparentShape(context, shape, SelectedPageIndex(document));
  }
}

void MarkInlineShapes(DocPrepContext& context, const CConversionContext& request,
                      const word::Document& document) {
  const word::InlineShapes shapes = document.InlineShapes();
  for (int32_t i = 1, n = shapes.Count(); i <= n; ++i) {
    if (marking::WordVersion(request) >= marking::kWord2000) document.UndoClear();
    const word::InlineShape shape = shapes.Item(i);
    if (!IsLeftOutInline(request, shape)) MarkInlineShape(context, document, shape);
  }
}

/// The marker colour after `last`: the two colours of a pair alternate.
int32_t NextMarkerFill(int32_t last, int32_t first, int32_t second) { return last == first ? second : first; }

void ColorShapeFill(DocPrepContext& context, const word::Shape& shape) {
  const word::MsoShapeType type = shape.Type();
  if (type != word::MsoShapeType::Group) {
    const word::FillFormat fill = shape.Fill();
    if (IsMarked(shape.AlternativeText())) {
      // A gradient or pattern would show more than one colour; a solid fill shows the marker
      // colour alone.
      fill.Solid();
      const int32_t last = context.lastMarkerFillColor;
      // Starting from 0, the marked shapes get FloatingFirst, FloatingSecond, FloatingFirst and so
      // on. The last colour sits in the context, so the alternation runs on through nested items
      // and from shape to shape.
      const int32_t colour = last == marker_fill::FloatingSecond || last == 0 ? marker_fill::FloatingFirst
                                                                              : marker_fill::FloatingSecond;
      fill.ForeColor().SetRGB(colour);
      context.lastMarkerFillColor = colour;
    } else if (fill) {
      fill.ForeColor().SetRGB(marker_fill::Unmarked);
    }
  }
  // Canvases and diagrams go on to their items after their own fill was set; a group has only its
  // items coloured.
  if (type != word::MsoShapeType::Group && !IsCanvasOrDiagram(type)) return;
  const word::GroupShapes items = shape.GroupItems();
  for (int32_t j = 1, n = items.Count(); j <= n; ++j) ColorShapeFill(context, items.Item(j));
}

void ColorInlineShapeFill(DocPrepContext& context, const CConversionContext& request,
                          const word::InlineShape& shape) {
  if (IsLeftOutInline(request, shape)) return;
  // A text that cannot be read counts as unmarked.
  const std::u16string text = SwallowOr(ErrorKinds::Com, "ColorShapeFills", std::u16string(),
                                        [&] { return shape.AlternativeText(); });
  const word::FillFormat fill = shape.Fill();
  if (IsMarked(text)) {
    fill.Solid();
    // The second colour is passed first: an inline shape that follows a floating one gets
    // InlineSecond, the next one InlineFirst.
    const int32_t colour =
        NextMarkerFill(context.lastMarkerFillColor, marker_fill::InlineSecond, marker_fill::InlineFirst);
    fill.ForeColor().SetRGB(colour);
    context.lastMarkerFillColor = colour;
  } else if (fill) {
    fill.ForeColor().SetRGB(marker_fill::Unmarked);
  }
}

}  // namespace

void MarkTransparentShapes(DocPrepContext& context) {
  const CConversionContext& request = marking::Request();
  const word::Document document(context.document);
  // A Word failure ends the floating pass at that point but not the inline pass, whose own
  // failures can reach the caller.
  Swallow(ErrorKinds::Com, "MarkTransparentShapes", [&] { MarkFloatingShapes(context, request, document); });
  if (AllowsTransparency(request)) MarkInlineShapes(context, request, document);
}

void MarkTransparentShape(DocPrepContext& context, const word::Shape& shape, int32_t pageIndex) {
  const word::MsoShapeType type = shape.Type();
  if (IsCanvasOrDiagram(type) && marking::WordVersion(marking::Request()) <= marking::kWord2000) return;
  // For a group, canvas or diagram this leaves out the items as well.
  if (HasVisibleThreeD(shape)) return;
  // A group hands the work to its items; a canvas or diagram is handled itself and then its items
  // too.
  if (type != word::MsoShapeType::Group) {
    MarkFillAndShadow(context, shape, pageIndex);
    if (!IsCanvasOrDiagram(type)) return;
  }
  const word::GroupShapes items = shape.GroupItems();
  // Items get the page of the outermost shape, as they are not selected one by one.
  for (int32_t j = 1, n = items.Count(); j <= n; ++j) MarkTransparentShape(context, items.Item(j), pageIndex);
}

void ColorShapeFills(DocPrepContext& context) {
  const CConversionContext& request = marking::Request();
  const word::Document document(context.document);
  const word::Shapes shapes = document.Shapes();
  for (int32_t i = 1, n = shapes.Count(); i <= n; ++i) ColorShapeFill(context, shapes.Item(i));
  const word::InlineShapes inlineShapes = document.InlineShapes();
  for (int32_t i = 1, n = inlineShapes.Count(); i <= n; ++i)
    ColorInlineShapeFill(context, request, inlineShapes.Item(i));
}

}  // namespace vlmx
