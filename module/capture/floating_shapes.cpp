#include "module/capture/floating_shapes.h"

#include <memory>
#include <optional>
#include <string>

#include "module/capture/floating_shape_link.h"
#include "module/capture/floating_shape_margins.h"
#include "module/capture/floating_shape_media.h"
#include "module/capture/text_box_cells.h"
#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/marking_settings.h"
#include "module/structmodel/shape_geometry.h"
#include "module/structmodel/shapes.h"
#include "module/workflow/dispatch_helpers.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

/// The outline given to a shape without text, so that the comparison print shows its extent:
/// a thin line in Word's value for red 255, green 255, blue 0.
constexpr double kOutlineWeight = 0.75;
constexpr int32_t kOutlineColor = 0x00FFFF;
/// Word's versions after 2000 draw the outline of a tightly wrapped shape themselves.
constexpr int32_t kOutlineSkipAboveVersion = 9;

int32_t PageOf(const word::Range& range) {
  return com::FromVariant<int32_t>(
      range.Information(word::WdInformation::ActiveEndPageNumber).ConvertedTo(com::VT_I4));
}

bool HasText(const word::Shape& shape) {
  return SwallowOr(ErrorKinds::Com, "WalkFloatingShape", false, [&] { return shape.TextFrame().HasText(); });
}

/// A canvas item by its 1-based index, as a shape; null when Word refuses it.
word::Shape CanvasItem(const com::Dispatch& items, int32_t index) {
  com::Variant item;
  if (com::FAILED(DispatchCallMethodByName(items.Raw(), u"Item", item.Out(), 1, com::VT_I4, index)))
    return word::Shape();
  return word::Shape(com::FromVariant<com::Ptr<com::IDispatch>>(item.ConvertedTo(com::VT_DISPATCH)));
}

/// The item of a canvas to acquire: its first item with text, else the last one examined, else
/// the canvas itself when its items cannot be read.
word::Shape CanvasChoice(const word::Shape& canvas, bool& hasText) {
  com::Variant items;
  if (com::FAILED(DispatchGetPropertyByName(canvas.Raw(), u"CanvasItems", items.Out(), 0))) return canvas;
  const com::Dispatch list(com::FromVariant<com::Ptr<com::IDispatch>>(items.ConvertedTo(com::VT_DISPATCH)));
  com::Variant count;
  if (com::FAILED(DispatchGetPropertyByName(list.Raw(), u"Count", count.Out(), 0))) return canvas;
  word::Shape current = canvas;
  for (int32_t j = 1, n = com::FromVariant<int32_t>(count.ConvertedTo(com::VT_I4)); j <= n && !hasText; ++j) {
    const word::Shape item = CanvasItem(list, j);
    if (!item) continue;
    current = item;
    hasText = HasText(current);
  }
  return current;
}

/// Outlines a shape without text for the comparison print, unless the document is coloured
/// through a patched copy or the shape is tightly wrapped on a Word that draws that itself.
void OutlineShape(const CConversionContext& request, const word::Shape& shape) {
  if (!request.settings.tempCopyPath.Empty()) return;
  word::WdWrapType wrap = word::WdWrapType::None;
  Swallow(ErrorKinds::Com, "AcquireFloatingShape", [&] { wrap = shape.WrapFormat().Type(); });
  if (marking::WordVersion(request) > kOutlineSkipAboveVersion && wrap == word::WdWrapType::Tight) return;
  shape.Line().SetWeight(kOutlineWeight);
  shape.Line().SetTransparency(0.0);
  shape.Line().ForeColor().SetRGB(kOutlineColor);
  shape.Line().BackColor().SetRGB(kOutlineColor);
  shape.Line().SetVisible(word::kTrue);
}

/// Files the element at the end of its page's chain; false when the page is not printed.
bool FileOnPage(DocPrepContext& context, CNonInlineShape& element, int32_t page) {
  if (page < 1 || page > static_cast<int32_t>(context.floatingShapePages.size())) return false;
  CNonInlineShape*& head = context.floatingShapePages[static_cast<size_t>(page - 1)];
  if (head == nullptr) {
    head = &element;
    return true;
  }
  CShape* last = head;
  while (last->m_nextShape != nullptr) last = last->m_nextShape;
  last->m_nextShape = &element;
  return true;
}

void FlagFramePages(DocPrepContext& context, const word::Document& document, int32_t wordVersion) {
  const word::Frames frames = document.Frames();
  for (int32_t i = 1, n = frames.Count(); i <= n; ++i) {
    Swallow(ErrorKinds::Any, "AcquireNonInlineShapesInfo", [&] {
      if (wordVersion >= marking::kWord2000) document.UndoClear();
      const int32_t page = PageOf(frames.Item(i).Range());
      if (page >= 1 && page <= static_cast<int32_t>(context.framePages.size()))
        context.framePages[static_cast<size_t>(page - 1)] = true;
    });
  }
}

}  // namespace

void AcquireNonInlineShapesInfo(DocPrepContext& context, const word::Document& document,
                                const CElementTable& frameTable) {
  const size_t pages = static_cast<size_t>(std::max(context.pageCount, 0));
  context.floatingShapePages.resize(pages, nullptr);
  context.framePages.resize(pages, false);
  const word::Shapes shapes = document.Shapes();
  for (int32_t i = 1, n = shapes.Count(); i <= n; ++i) {
    const word::Shape shape = shapes.Item(i);
    Swallow(ErrorKinds::Any, "AcquireNonInlineShapesInfo",
            [&] { WalkFloatingShape(context, shape, frameTable, 0); });
  }
  FlagFramePages(context, document, marking::WordVersion(marking::Request()));
  PlaceTextBoxCellParagraphs(context, frameTable);
}

void WalkFloatingShape(DocPrepContext& context, const word::Shape& shape, const CElementTable& frameTable,
                       int32_t depth) {
  const word::MsoShapeType type = shape.Type();
  if (type == word::MsoShapeType::Group) {
    const word::GroupShapes members = shape.GroupItems();
    const int32_t k = members.Count();
    if (depth == 0) AcquireFloatingShape(context, shape, frameTable, false);
    for (int32_t j = 1; j <= k; ++j) WalkFloatingShape(context, members.Item(j), frameTable, depth + 1);
    return;
  }
  bool hasText = HasText(shape);
  word::Shape current = shape;
  if (type == word::MsoShapeType::Canvas && !hasText) current = CanvasChoice(shape, hasText);
  if (hasText || depth == 0) AcquireFloatingShape(context, current, frameTable, hasText);
}

void AcquireFloatingShape(DocPrepContext& context, const word::Shape& shape, const CElementTable& frameTable,
                          bool hasText) {
  const CConversionContext& request = marking::Request();
  auto element = std::make_unique<CNonInlineShape>();
  const word::Range anchor = shape.Anchor();
  const int32_t page = PageOf(anchor);
  SetShapePageGeometry(*element, shape, anchor);
  if (marking::CrossReferenceLinkOption(request) || marking::HyperlinkOption(request) ||
      marking::ThirdLinkOption(request))
    ReadFloatingShapeLink(context, shape, element->m_link);
  if (marking::ThreeDOption(request)) AcquireFloatingShape3D(context, shape, *element);
  if (marking::RichMediaOption(request)) AcquireFloatingShapeMedia(context, shape, *element);
  element->m_parent = element.get();
  element->m_isTextBox = hasText ? 1 : 0;
  if (hasText) {
    element->BuildFromRange(shape.TextFrame().TextRange());
    element->SetTypeFromString(u"TextBox");
  } else {
    OutlineShape(request, shape);
  }
  element->m_sectionIndex = anchor.Sections().Item(1).Index() - 1;
  SetShapeAltText(*element, shape);
  ResolveAnchorParagraph(*element, anchor, *context.elementTables.at(0));
  (void)frameTable;
  if (FileOnPage(context, *element, page)) context.floatingShapes.push_back(std::move(element));
}

}  // namespace vlmx
