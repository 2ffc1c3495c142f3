/*
 * Lays out text boxes that share no horizontal band with a neighbour as blocks, and removes frame
 * figures that draw only paths. The boxes must come in reading order, because each is compared
 * just with the one before and the one after it. Word's page setup supplies the page width and
 * margins from which the left margin is worked out as a percentage. Styling runs over the whole
 * list first; the removal of figures follows in a second pass and also covers boxes that are not
 * standalone. Errors are swallowed at both entry points.
 */
#include "module/tagging/rework_steps/standalone_text_boxes.h"

#include <algorithm>
#include <vector>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/element_moves.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/element_class_number.h"
#include "module/tagging/rework_steps/incorrect_tag_fixer.h"
#include "platform/com/dispatch_client.h"
#include "platform/com/error.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/pdf_obj.h"

namespace vlmx {

namespace {

/// Word's value for a measure it does not define.
constexpr float kWordUndefined = 9999999.0f;
/// The margin that stands for an undefined one, in points.
constexpr float kDefaultMargin = 72.0f;
constexpr float kPercent = 100.0f;
/// The gap kept below a standalone text box, in em.
constexpr float kBottomGapEm = 1.0f;

/// The page geometry of Word's page setup, in points; all 0 without one.
struct PageGeometry {
  float leftMargin = 0.0f;
  float rightMargin = 0.0f;
  float width = 0.0f;
};

/// The property atoms the styling writes, made once.
struct BlockStyleAtoms {
  pdf::Atom display = MakeAtom("display");
  pdf::Atom clear = MakeAtom("clear");
  pdf::Atom marginBottom = MakeAtom("margin-bottom");
  pdf::Atom marginLeft = MakeAtom("margin-left");
};

const BlockStyleAtoms& Atoms() {
  static const BlockStyleAtoms atoms;
  return atoms;
}

// The exact comparison works because 9999999 is below 2^24 and so has an exact float value.
float MarginOrDefault(float margin) { return margin == kWordUndefined ? kDefaultMargin : margin; }

PageGeometry ReadPageGeometry() {
  const CConversionContext* conversion = g_pConversionContext;
  if (conversion == nullptr || !conversion->wordDocument)
    throw com::Error(com::E_POINTER, "no Word document");
  const com::Dispatch setup(
      com::Dispatch(conversion->wordDocument).Get<com::Ptr<com::IDispatch>>(u"PageSetup"));
  if (!setup) return {};
  // The width is passed on as Word gives it, even when undefined, since no fixed default would
  // fit; StyleTextBoxes replaces it when it meets the first standalone box.
  return PageGeometry{MarginOrDefault(setup.Get<float>(u"LeftMargin")),
                      MarginOrDefault(setup.Get<float>(u"RightMargin")), setup.Get<float>(u"PageWidth")};
}

/// The right edge of the media box of the page the element starts on.
float MediaBoxRight(pdf::Element element) {
  const pdf::Object firstPage = FirstPageOf(element);
  const int32_t number = CallHost(pdf::DocModel::PageNumber, firstPage);
  const pdf::Page page = CallHost(pdf::DocModel::AcquirePage, g_pConversionContext->pdfDocument, number);
  pdf::FixedRect box;
  CallHost(pdf::DocModel::MediaBox, page, &box);
  // The page was acquired only for its media box, which is already copied into the local
  // rectangle.
  CallHost(pdf::DocModel::ReleasePage, page);
  return pdf::FixedToFloat(box.right);
}

/// The band tests of the reading order, without its exception for blank paragraphs.
bool ShareBand(const pdf::FixedRect& a, const pdf::FixedRect& b) {
  const float topA = pdf::FixedToFloat(a.top), bottomA = pdf::FixedToFloat(a.bottom);
  const float topB = pdf::FixedToFloat(b.top), bottomB = pdf::FixedToFloat(b.bottom);
  const float middleA = (topA + bottomA) * 0.5f, middleB = (topB + bottomB) * 0.5f;
  // Each box's middle must lie within the other. Boxes at 700 to 650 and 690 to 670 have middles
  // 675 and 680, so they share a band.
  if (bottomA <= middleB && middleB <= topA && bottomB <= middleA && middleA <= topB) return true;
  // Otherwise one box must lie strictly inside the other's height: 620 to 605 within 700 to 600
  // counts, although the middle 650 misses the small box. A mere overlap at the edges, such as 700
  // to 650 with 660 to 600, does not.
  return (bottomB > bottomA && topA > topB) || (bottomA > bottomB && topB > topA);
}

bool IsStandalone(const std::vector<BoxedElement>& boxes, size_t i) {
  if (i > 0 && ShareBand(boxes[i - 1].box, boxes[i].box)) return false;
  // The last box has no follower to test, so a single box on the page is standalone.
  return i + 1 >= boxes.size() || !ShareBand(boxes[i].box, boxes[i + 1].box);
}

pdf::ViewStyle StyleOf(pdf::Element element) {
  const pdf::DynamicView view(reinterpret_cast<uint64_t>(g_pConversionContext->engineOutput));
  return CallHost(pdf::FTDocCreationPrivate::ElementStyle, view, element);
}

/// The left margin that keeps the box's place, never past the right margin nor negative.
float LeftOffset(const PageGeometry& page, const pdf::FixedRect& box) {
  const float left = pdf::FixedToFloat(box.left), right = pdf::FixedToFloat(box.right);
  const float available = page.width - page.leftMargin - page.rightMargin;
  // With a page width of 612, a left margin of 72 and a box from 108 to 300, the offset is 36,
  // which StyleAsBlock writes as about 5.9 percent.
  float offset = left - page.leftMargin;
  if (right > available) offset = available - (right - left);
  // A box that starts left of the text margin would give a negative offset; it gets 0 instead.
  return std::max(offset, 0.0f);
}

// A page width of 0 would divide by zero: the box then gets no left margin.
void StyleAsBlock(const PageGeometry& page, const BoxedElement& textBox) {
  const pdf::ViewStyle style = StyleOf(textBox.element);
  // An element without a style in the view is skipped, and the loop goes on with the next box.
  if (style.IsNone()) return;
  const BlockStyleAtoms& atoms = Atoms();
  if (page.width > 0.0f)
    CallHost(pdf::FTDocCreationPrivate::SetStyleLength, style, atoms.marginLeft,
             LeftOffset(page, textBox.box) * kPercent / page.width, pdf::kStylePercent);
  CallHost(pdf::FTDocCreationPrivate::SetStyleText, style, atoms.display, "block");
  CallHost(pdf::FTDocCreationPrivate::SetStyleText, style, atoms.clear, "both");
  // A bottom margin that the style already has is kept; the other properties are written
  // regardless.
  if (IsNullObject(CallHost(pdf::FTDocCreationPrivate::StyleProperty, style, atoms.marginBottom)))
    CallHost(pdf::FTDocCreationPrivate::SetStyleLength, style, atoms.marginBottom, kBottomGapEm,
             pdf::kStyleEm);
}

void StyleTextBoxes(const std::vector<BoxedElement>& boxes) {
  // This must come first: it throws when there is no conversion context, and the helpers called
  // below use that context without a test of their own.
  PageGeometry page = ReadPageGeometry();
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (!IsStandalone(boxes, i)) continue;
    // The replaced width stays in the local geometry, so the media box is read at most once and
    // later boxes use the same value.
    if (page.width == kWordUndefined) page.width = MediaBoxRight(boxes[i].element);
    StyleAsBlock(page, boxes[i]);
  }
  // Removal waits until the styling is done, because it may take the text box itself out of the
  // tree. Each call swallows its own errors, so a failure at one box does not keep the others from
  // their turn.
  for (const BoxedElement& textBox : boxes)
    if (GetElementClassNumber(textBox.element, "TBNotRasterized") != 0) RemovePathOnlyFigure(textBox.element);
}

pdf::Element FrameFigureOrSelf(pdf::Element textBox) {
  const int32_t count = KidCountOf(textBox);
  for (int32_t i = 0; i < count; ++i) {
    const StructKid kid = ReadStructKid(textBox, i);
    if (kid.IsElement() && TypeOf(kid.element) == GetFigureAtom()) return kid.element;
  }
  return textBox;
}

bool DrawsOnlyPaths(pdf::ContentObject container) {
  const pdf::Content content = CallHost(pdf::PageEditRead::ContainerContent, container);
  const int32_t count = CallHost(pdf::PageEditRead::ObjectCount, content);
  for (int32_t i = 0; i < count; ++i) {
    const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, content, i);
    // Nested containers are not opened: anything whose own kind is not a path counts as content.
    if (CallHost(pdf::PageEditRead::Kind, object) != pdf::ContentKind::Path) return false;
  }
  // An empty container draws nothing at all and does not count as a path-only frame.
  return count > 0;
}

}  // namespace

void StyleStandaloneTextBoxes(CIncorrectTagFixer& fixer) {
  if (fixer.pageTextBoxes.empty()) return;
  Swallow(ErrorKinds::Any, "StyleStandaloneTextBoxes", [&] {
    HostFrame frame;
    StyleTextBoxes(fixer.pageTextBoxes);
  });
}

// Every object must be a path: a frame that also holds text or a picture is content.
void RemovePathOnlyFigure(pdf::Element textBox) {
  Swallow(ErrorKinds::Any, "RemovePathOnlyFigure", [&] {
    HostFrame frame;
    const pdf::Element target = FrameFigureOrSelf(textBox);
    // A second kid could be real content that would leave the tree with the figure, so only a sole
    // kid is looked at.
    if (KidCountOf(target) != 1) return;
    const StructKid kid = ReadStructKid(target, 0);
    if (kid.IsMarkedContent() && DrawsOnlyPaths(kid.content)) RemoveElementFromParent(target);
  });
}

}  // namespace vlmx
