/*
 * Turns Word's text hyperlinks into link elements and types a numbered marker at the start of each
 * link's text. RangeMarker takes one collection of links: MakeElement reads the target and text
 * and may drop the link, ResolveDestination finds page and position for links within the document,
 * and Mark stores the element and types the marker. Numbers are indexes into the context's
 * hyperlink list, which RangeMarker only appends to. MarkTextFrameHyperlinks empties that list, so
 * it has to run before MarkHyperlinks, which adds to what is there.
 */
#include "module/marking/numbered_hyperlinks.h"
#include "module/include/decimal_text.h"

#include <memory>
#include <optional>
#include <string>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/field_link_marking.h"
#include "module/marking/link_targets.h"
#include "module/marking/marker_runs.h"
#include "module/marking/marking_progress.h"
#include "module/marking/marking_settings.h"
#include "module/marking/paragraph_eligibility.h"
#include "module/marking/range_geometry.h"
#include "module/marking/shape_walk.h"
#include "module/marking/vertical_orientation.h"
#include "module/structmodel/hyperlink.h"
#include "module/tagging/marker_constants.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

constexpr std::string_view kPassName = "MarkHyperlinksInRange";
constexpr int32_t kNoMoreFrames = -1;
/// Word 2000 and later clear the undo list after this many followed links.
constexpr int32_t kResolvedLinksPerUndoClear = 10;

word::Hyperlinks LinksToMark(const CConversionContext& request, const word::Document& document,
                             const word::Range& story) {
  // When only the selection is marked, its links are taken and the story passed in plays no part.
  if (marking::MarksSelectionOnly(request)) return document.ActiveWindow().Selection().Hyperlinks();
  return story.Hyperlinks();
}

class RangeMarker {
 public:
  explicit RangeMarker(DocPrepContext& context)
      : request_(marking::Request()), context_(context), document_(context.document) {}

  void Run(const word::Hyperlinks& hyperlinks) {
    for (int32_t i = 1, n = hyperlinks.Count(); i <= n; ++i) {
      marking::ReportProgressOnly(request_);
      const word::Hyperlink link = hyperlinks.Item(i);
      // Links on shapes have no text to carry a marker and are passed over.
      if (link.Type() != word::MsoHyperlinkType::Range) continue;
      std::unique_ptr<CHyperlink> element = MakeElement(link);
      if (element) Mark(link, std::move(element));
    }
    // Clears what the last links left in the undo list since the clearing in ResolveDestination:
    // of 23 resolved links, 20 are covered there and 3 here.
    if (resolved_ != 0 && AfterWord97()) document_.UndoClear();
  }

 private:
  bool AfterWord97() const { return marking::WordVersion(request_) >= marking::kWord2000; }
  word::Selection Selection() const { return document_.ActiveWindow().Selection(); }

  /// The element of a link, or null when the link is dropped.
  std::unique_ptr<CHyperlink> MakeElement(const word::Hyperlink& link) {
    auto element = std::make_unique<CHyperlink>(false);
    // An address that cannot be read counts as empty, so the link is then tried as one within the
    // document.
    const std::u16string address =
        SwallowOr(ErrorKinds::Any, kPassName, std::u16string(), [&] { return link.Address(); });
    const std::u16string sub =
        SwallowOr(ErrorKinds::Any, kPassName, std::u16string(), [&] { return link.SubAddress(); });
    if (!address.empty()) {
      element->m_targetText = address;
      // Resolved before the fragment is added, so the relative target is worked out from the
      // address alone.
      ResolveRelativeLinkTarget(element->m_targetText, context_.hyperlinkBase);
      element->m_isExternal = 1;
      if (!sub.empty()) {
        element->m_targetText += u"#" + sub;
        element->m_hasFragment = 1;
      }
    } else {
      // Links within the document are dropped when only a selection is converted, and so are links
      // without any target.
      if (marking::MarksSelectionOnly(request_) || sub.empty()) return nullptr;
      element->m_targetText = sub;
      element->m_isExternal = 0;
      bool kept = false;
      // A failure while looking for the place leaves kept false, which drops this link and lets
      // the walk go on.
      Swallow(ErrorKinds::Any, kPassName, [&] { kept = ResolveDestination(link, *element); });
      if (!kept) return nullptr;
    }
    element->m_secondText = DisplayText(link);
    element->m_isVertical = IsVertical(link) ? 1 : 0;
    // Checked after DisplayText has tried both its sources; a link with no text from either is
    // dropped.
    if (element->m_secondText.empty()) return nullptr;
    return element;
  }

  /// Finds the place an internal link leads to; false when the link is dropped. The page is the
  /// target's own, for a bookmark too, so that a page range keeps the links into it.
  bool ResolveDestination(const word::Hyperlink& link, CHyperlink& element) {
    std::optional<word::Range> place;
    // A bookmark is reached by GoTo. If there is none of that name, or Word refuses the jump,
    // place stays empty and the link itself is followed.
    if (document_.Bookmarks().Exists(element.m_targetText)) {
      Swallow(ErrorKinds::Com, kPassName, [&] {
        place =
            Selection().GoTo(word::WdGoToItem::Bookmark, std::nullopt, std::nullopt, element.m_targetText);
      });
    }
    if (!place) {
      link.Follow();
      place = Selection().Range();
    }
    // Counts bookmark jumps as well as followed links, and before the checks below, so links
    // dropped there count too.
    if (++resolved_ >= kResolvedLinksPerUndoClear && AfterWord97()) {
      document_.UndoClear();
      resolved_ = 0;
    }
    // The outer optional is filled by now; this asks whether the range itself refers to anything.
    if (!*place) return false;
    const int32_t page = com::FromVariant<int32_t>(
        place->Information(word::WdInformation::ActiveEndPageNumber).ConvertedTo(com::VT_I4));
    if (!marking::InPageRange(request_, page)) return false;
    element.m_destinationPage = page - 1;
    const int32_t start = place->Start();
    // Shrinks the selection to the start of the target, so that the geometry is that of the point
    // the link leads to and not of the whole bookmark.
    Selection().SetStart(start);
    Selection().SetEnd(start);
    GetSelectionGeometry(element.m_geometry, Selection());
    return true;
  }

  std::u16string DisplayText(const word::Hyperlink& link) const {
    std::u16string text;
    // In Word 2000, links inside text frames are not asked for their display text; the text of
    // their range is used instead, as it is when the display text is empty or cannot be read.
    const bool skipDisplay = marking::WordVersion(request_) == marking::kWord2000 &&
                             link.Range().StoryType() == word::WdStoryType::TextFrame;
    if (!skipDisplay)
      text = SwallowOr(ErrorKinds::Any, kPassName, std::u16string(), [&] { return link.TextToDisplay(); });
    return text.empty() ? link.Range().Text() : text;
  }

  bool IsVertical(const word::Hyperlink& link) const {
    // The first paragraph stands for the whole link, even if the link runs over several.
    const word::Range paragraph = link.Range().Paragraphs().Item(1).Range();
    bool vertical =
        SwallowOr(ErrorKinds::Any, kPassName, false, [&] { return RunsVertically(paragraph.Orientation()); });
    // Outside text frames the paragraph alone decides. Inside one, a vertical paragraph or a
    // vertical frame story is enough.
    if (paragraph.StoryType() != word::WdStoryType::TextFrame) return vertical;
    return SwallowOr(ErrorKinds::Any, kPassName, false, [&] {
      const word::Range frames = document_.StoryRanges().Item(word::WdStoryType::TextFrame);
      return vertical || FrameStoryRunsVertically(frames.Orientation());
    });
  }

  void Mark(const word::Hyperlink& link, std::unique_ptr<CHyperlink> element) {
    // Stored before the number is formed, so size minus 1 is the element's own index: the first
    // link gets 0, the thirteenth 12.
    context_.hyperlinks.push_back(std::move(element));
    const std::u16string marker = DecimalText(static_cast<int64_t>(context_.hyperlinks.size()) - 1) +
                                  std::u16string(marker_code::Hyperlink);
    link.Range().Select();
    const word::Selection selection = Selection();
    selection.Collapse(word::WdCollapseDirection::Start);
    // A paragraph that cannot be marked gets no marker, but the element stays in the list and
    // keeps its number, so later numbers still match their indexes.
    if (CanMarkParagraph(context_, selection, false, false))
      InsertMarkerText(context_, selection, marker, kMarkerAutomaticColor);
    if (marking::MarksSelectionOnly(request_)) request_.selectionEnd += static_cast<int32_t>(marker.size());
  }

  // Not const, unlike in the note passes, because Mark changes selectionEnd.
  CConversionContext& request_;
  DocPrepContext& context_;
  word::Document document_;
  int32_t resolved_ = 0;
};

}  // namespace

void MarkHyperlinksInRange(DocPrepContext& context, const word::Hyperlinks& hyperlinks) {
  RangeMarker(context).Run(hyperlinks);
}

void MarkHyperlinks(DocPrepContext& context) {
  CConversionContext& request = marking::Request();
  const word::Document document(context.document);
  if (marking::HyperlinkOption(request)) {
    std::optional<word::Range> story;
    // If the main text cannot be reached, its hyperlinks are skipped, while the field links and
    // the screen updating below still get their turn.
    Swallow(ErrorKinds::Any, "MarkHyperlinks",
            [&] { story = document.StoryRanges().Item(word::WdStoryType::MainText); });
    if (story) {
      const word::Hyperlinks links = LinksToMark(request, document, *story);
      marking::ReportProgressOnly(request);
      MarkHyperlinksInRange(context, links);
    }
  }
  // Runs whether or not the hyperlink option is on; only selection marking leaves field links out.
  if (!marking::MarksSelectionOnly(request)) MarkFieldLinks(context);
  word::Application(request.wordApp).SetScreenUpdating(true);
}

void MarkTextFrameHyperlinks(DocPrepContext& context) {
  const CConversionContext& request = marking::Request();
  if (!marking::HyperlinkOption(request)) return;
  // With the option off the list is left as it was, because the return above comes first.
  context.hyperlinks.clear();
  const word::Document document(context.document);
  // These two and frame are passed back into each walk call, which continues from them, so they
  // must live outside the loop.
  int32_t canvasItem = -1;
  int32_t groupItem = -1;
  word::Range frame;
  int32_t index = kNoMoreFrames;
  // A failure on the first step means no frames are marked and the list stays empty.
  if (!Swallow(ErrorKinds::Com, "MarkTextFrameHyperlinks",
               [&] { index = WalkShapesAndCanvases(document, -1, frame, canvasItem, groupItem); }))
    return;
  // The value -1 both starts the walk and reports its end, so it is tested before index is passed
  // in again; otherwise the walk would begin anew.
  while (index != kNoMoreFrames && frame) {
    MarkHyperlinksInRange(context, LinksToMark(request, document, frame));
    index = WalkShapesAndCanvases(document, index, frame, canvasItem, groupItem);
  }
}

}  // namespace vlmx
