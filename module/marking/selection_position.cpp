/*
 * Turns Word's layout of the Selection into the page, page width and box of a record, with a few
 * text and range helpers beside it. GetSelectionPosition gathers the Word values and hands plain
 * integers to DestinationOf, which does its arithmetic without Word. The box is a line: horizontal
 * for portrait, vertical for landscape. MarginShift finds how far it moves when the paper has to
 * be rebased.
 */
#include "module/marking/selection_position.h"

#include <cmath>

#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/marked_element.h"
#include "module/marking/marking_settings.h"
#include "module/workflow/dispatch_helpers.h"
#include "module/workflow/selection_page_geometry.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

/// The reference page of the rebasing: Letter, portrait.
constexpr int32_t kReferenceWidth = 612;
constexpr int32_t kReferenceHeight = 792;

int32_t RoundedInformation(const word::Selection& selection, word::WdInformation kind) {
  return com::FromVariant<int32_t>(selection.Information(kind).ConvertedTo(com::VT_I4));
}

bool IsSelectionSectionLandscape(const word::Selection& selection) {
  return selection.Sections().Item(1).PageSetup().Orientation() == word::WdOrientation::Landscape;
}

// A failing read ends the block early: fields read before it stay, later ones keep the defaults of
// a 612 by 792 page without margins. The casts cut fractions, so 595.3 points become 595.
PageFrame ReadPageFrame(const word::Selection& selection) {
  PageFrame frame;
  Swallow(ErrorKinds::Com, "GetSelectionPosition", [&] {
    const word::PageSetup setup = selection.Sections().Item(1).PageSetup();
    frame.height = static_cast<int32_t>(setup.PageHeight());
    frame.width = static_cast<int32_t>(setup.PageWidth());
    frame.left = static_cast<int32_t>(setup.LeftMargin());
    frame.right = static_cast<int32_t>(setup.RightMargin());
    frame.top = static_cast<int32_t>(setup.TopMargin());
    frame.bottom = static_cast<int32_t>(setup.BottomMargin());
  });
  return frame;
}

/// The shift that keeps a margin's share of the spare room: spare x first / (first + second);
/// half the spare room when both margins are zero.
int32_t MarginShift(int32_t reference, int32_t extent, int32_t first, int32_t second) {
  // The parentheses hold the width of the text. With a reference of 612, an extent of 600 and
  // margins of 100 and 50, the text takes 450, the spare room is 162 and the shift 162 x 100 / 150
  // = 108.
  const int32_t spare = reference - (extent - first - second);
  if (first + second == 0) return spare / 2;
  return spare * first / (first + second);
}

/// The page of the Selection as the converted PDF counts it.
int32_t PrintedPage(const CConversionContext& request, int32_t wordPage) {
  if (request.settings.lastPage == -1) return wordPage;
  // With firstPage 5, Word's page 7 becomes page 3; a page before the range gives zero or less,
  // which GetSelectionPosition lifts to 1.
  return wordPage - (request.settings.firstPage - 1);
}

}  // namespace

DestinationBox DestinationOf(int32_t y, int32_t w, bool landscape, bool needsMap, const PageFrame& frame) {
  DestinationBox box = landscape ? DestinationBox{y, w, y, 0} : DestinationBox{0, y, w, y};
  if (!needsMap) return box;
  if (landscape) {
    const int32_t dy = MarginShift(kReferenceWidth, frame.height, frame.top, frame.bottom);
    box.top = w - frame.width + kReferenceHeight;
    box.bottom = kReferenceHeight - frame.width;
    box.left = box.right = y - frame.top + dy;
  }
  // Portrait example: y 500 on a page 500 wide and 700 high with side margins of 50 gives dx 106,
  // so left goes from 0 to 56 and right from 500 to 556; top and bottom rise by 92 to 592.
  const int32_t dx = MarginShift(kReferenceWidth, frame.width, frame.left, frame.right);
  box.left += dx - frame.left;
  box.right += dx - frame.left;
  box.top += kReferenceHeight - frame.height;
  box.bottom += kReferenceHeight - frame.height;
  return box;
}

void GetSelectionPosition(const word::Selection& selection, MarkedElement& record) {
  const bool needsMap = IsSelectionPaperSizeNonStandard(selection.Object());
  const bool landscape = IsSelectionSectionLandscape(selection);
  const int32_t v = RoundedInformation(selection, word::WdInformation::VerticalPositionRelativeToPage);
  // Word measures down from the top edge. Portrait needs the height from below; landscape takes
  // the distance as it is, as the x of a vertical line.
  const int32_t y = landscape ? v : GetStoryTypeReference(selection.Object()) - v;
  const int32_t page = std::max(1, RoundedInformation(selection, word::WdInformation::ActiveEndPageNumber));
  record.pagePlusOne = std::max(1, PrintedPage(marking::Request(), page));
  const int32_t w = GetSelectionPageWidth(selection.Object());
  record.value3 = w;
  const DestinationBox box = DestinationOf(y, w, landscape, needsMap, ReadPageFrame(selection));
  record.box = {box.left, box.top, box.right, box.bottom};
}

std::u16string RemoveControlCharacters(std::u16string_view text) {
  std::u16string title;
  bool visible = false;
  for (char16_t c : text) {
    if (c == u'\t') {
      title.push_back(u' ');
    } else if (c >= u' ') {
      title.push_back(c);
      visible = visible || c > u' ';
    }
  }
  return visible ? title : std::u16string();
}

void SkipLeadingWhitespace(const word::Selection& selection) {
  // Read before the collapse, which takes away the span this text comes from.
  const std::u16string text = selection.Text();
  selection.Collapse(word::Direction::Start);
  size_t k = 0;
  while (k < text.size() && text[k] <= u' ') ++k;
  // Paragraph marks and other control characters count as blanks too: two spaces and a tab before
  // a title move the Selection by three characters.
  if (k > 0 && k < text.size()) selection.MoveRight(word::WdUnits::Character, static_cast<int32_t>(k));
}

bool InContentControl(DocPrepContext& context, const word::Range& range) {
  if (marking::WordVersion(marking::Request()) >= marking::kWord2013)
    return com::FromVariant<bool>(
        range.Information(word::WdInformation::InContentControl).ConvertedTo(com::VT_BOOL));
  // A duplicate is stretched back to the start of the document, so the caller's range stays
  // unchanged.
  const word::Range before = range.Duplicate();
  before.SetStart(word::Document(context.document).Content().Start());
  com::Variant controls;
  // The property is asked for by name, so a Word without content controls answers with a failure
  // code, which counts as outside.
  if (com::FAILED(DispatchGetPropertyByName(before.Raw(), u"ContentControls", controls.Out(), 0)))
    return false;
  const com::Dispatch list(com::FromVariant<com::Ptr<com::IDispatch>>(controls));
  com::Variant count;
  if (com::FAILED(DispatchGetPropertyByName(list.Raw(), u"Count", count.Out(), 0))) return false;
  const int32_t n = com::FromVariant<int32_t>(count.ConvertedTo(com::VT_I4));
  if (n == 0) return false;
  com::Variant last;
  if (com::FAILED(DispatchCallMethodByName(list.Raw(), u"Item", last.Out(), 1, com::VT_I4, n))) return false;
  const com::Dispatch control(com::FromVariant<com::Ptr<com::IDispatch>>(last));
  return range.InRange(word::Range(control.Get<com::Ptr<com::IDispatch>>(u"Range")));
}

}  // namespace vlmx
