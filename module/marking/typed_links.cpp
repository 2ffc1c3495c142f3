/*
 * Turns a link met by a marking pass into a CHyperlink record, and counts paragraphs so that links
 * can be numbered. RecordTextFrameLink builds the record, lets ResolveDestination fill in page and
 * geometry when the target is internal, and then appends it to context.typedLinks;
 * RecordDanglingLink appends one without looking for a place. Resolving can move Word's Selection,
 * so a caller cannot count on it staying put.
 */
#include "module/marking/typed_links.h"

#include <memory>
#include <optional>

#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/marking_settings.h"
#include "module/marking/range_geometry.h"
#include "module/structmodel/hyperlink.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

constexpr int32_t kTextFrameStory = static_cast<int32_t>(word::WdStoryType::TextFrame);

/// Where an internal target is: the bookmark's range, or where following the link took the
/// Selection.
std::optional<word::Range> InternalTarget(const word::Document& document, const std::u16string& target,
                                          const word::Hyperlink* link) {
  const word::Selection selection = document.ActiveWindow().Selection();
  // Without such a bookmark the present Selection is taken as the target, so the caller must have
  // followed the link before this runs.
  if (!document.Bookmarks().Exists(target)) return selection.Range();
  std::optional<word::Range> found;
  const bool went = Swallow(ErrorKinds::Com, "RecordTextFrameLink", [&] {
    found = selection.GoTo(word::WdGoToItem::Bookmark, std::nullopt, std::nullopt, target);
  });
  // GoTo can fail although the bookmark exists. Following the link is then the second way there,
  // and the Selection is read even when no link was passed.
  if (!went) {
    if (link != nullptr) link->Follow();
    found = selection.Range();
  }
  if (marking::WordVersion(marking::Request()) >= marking::kWord2000) document.UndoClear();
  return found;
}

void ResolveDestination(CHyperlink& record, const word::Document& document, const word::Hyperlink* link) {
  const std::optional<word::Range> place = InternalTarget(document, record.m_targetText, link);
  if (!place || !*place) return;
  // The annotation finds the place through the target's name; the page is kept for the range test.
  record.m_isNamedTarget = 1;
  // Word counts pages from 1 and the record from 0, so a target on page 3 is stored as 2.
  record.m_destinationPage =
      com::FromVariant<int32_t>(
          place->Information(word::WdInformation::ActiveEndPageNumber).ConvertedTo(com::VT_I4)) -
      1;
  // For a link in a text frame the target is measured from its range; for other stories the place
  // is selected first, because the geometry is read from the Selection.
  if (record.m_storyType == kTextFrameStory) {
    GetRangeGeometry(record.m_geometry, *place);
    return;
  }
  place->Select();
  GetSelectionGeometry(record.m_geometry, document.ActiveWindow().Selection());
}

std::unique_ptr<CHyperlink> NewRecord(bool vertical, const std::u16string& target, bool external,
                                      bool fragment, int32_t elementIndex, int32_t storyType) {
  auto record = std::make_unique<CHyperlink>(false);
  record->m_isVertical = vertical ? 1 : 0;
  record->m_hasFragment = fragment ? 1 : 0;
  record->m_paragraphIndex = elementIndex;
  record->m_storyType = storyType;
  record->m_targetText = target;
  record->m_isExternal = external ? 1 : 0;
  return record;
}

int32_t ParagraphCountOf(const word::Shape& shape) {
  return shape.TextFrame().TextRange().Paragraphs().Count();
}

}  // namespace

void RecordTextFrameLink(DocPrepContext& context, bool vertical, const std::u16string& target, bool external,
                         bool fragment, int32_t elementIndex, int32_t storyType,
                         const word::Hyperlink* link) {
  if (target.empty()) return;
  std::unique_ptr<CHyperlink> record =
      NewRecord(vertical, target, external, fragment, elementIndex, storyType);
  // The guard covers only the resolving, so after a Word failure there the record is still
  // appended below.
  if (!external)
    Swallow(ErrorKinds::Com, "RecordTextFrameLink",
            [&] { ResolveDestination(*record, word::Document(context.document), link); });
  context.typedLinks.push_back(std::move(record));
}

void RecordDanglingLink(DocPrepContext& context, bool vertical, const std::u16string& target, bool fragment,
                        int32_t elementIndex, int32_t storyType) {
  if (target.empty()) return;
  context.typedLinks.push_back(NewRecord(vertical, target, false, fragment, elementIndex, storyType));
}

int32_t RangeParagraphIndexAt(DocPrepContext& /*context*/, const word::Range& range, int32_t position) {
  return SwallowOr(ErrorKinds::Any, "RangeParagraphIndexAt", -1, [&] {
    // Three paragraphs between 0 and the position give index 2.
    range.SetRange(0, position);
    return range.Paragraphs().Count() - 1;
  });
}

int32_t CountLinkedFrameParagraphs(DocPrepContext& context, word::Shape frame, int32_t index,
                                   word::Shape current) {
  if (index == 0) return 0;
  const word::Shapes shapes = word::Document(context.document).Shapes();
  // Kept outside the guarded step, so what was counted before a failure is still returned.
  int32_t count = 0;
  Swallow(ErrorKinds::Any, "CountLinkedFrameParagraphs", [&] {
    while (true) {
      const bool hasText = SwallowOr(ErrorKinds::Com, "CountLinkedFrameParagraphs", false,
                                     [&] { return frame.TextFrame().HasText(); });
      // A z-order gap above 1 means that other shapes stand between the two frames. Text that does
      // not end in a paragraph mark then adds one for the paragraph left open at the frame's end.
      if (hasText && current.ZOrderPosition() - frame.ZOrderPosition() > 1) {
        const std::u16string text = frame.TextFrame().TextRange().Text();
        if (text.empty() || text.back() != u'\r') ++count;
      }
      // Item counts from 1 while index is the 0-based place of current, so this is the shape just
      // before it. With current fourth (index 3) and frame first, the paragraphs of Item(3) and
      // Item(2) are added and Item(1) ends the loop.
      word::Shape shape = shapes.Item(index);
      while (shape.ZOrderPosition() != frame.ZOrderPosition()) {
        count += ParagraphCountOf(shape);
        --index;
        if (index != 0) shape = shapes.Item(index);
      }
      const word::TextFrame previous = shape.TextFrame().Previous();
      if (!previous) return;
      current = frame;
      frame = previous.Parent();
      // Steps past the frame just matched, so that the next round starts with the shape before it.
      --index;
    }
  });
  return count;
}

}  // namespace vlmx
