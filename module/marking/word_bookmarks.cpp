/*
 * Walks Word's bookmarks and fills SecondaryElementTable with a root record followed by one record
 * for each bookmark that can be placed. Each bookmark is selected first, and the later steps read
 * the Selection: whether it lies in the converted part, whether a marker may be typed, or else
 * where the layout puts it. Marker numbers come from the sizes of both element tables, so
 * PrimaryElementTable must be complete before the walk and records must be appended in step with
 * the markers.
 */
#include "module/marking/word_bookmarks.h"
#include "module/include/decimal_text.h"

#include <memory>
#include <string>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/marked_element.h"
#include "module/marking/marker_runs.h"
#include "module/marking/marking_progress.h"
#include "module/marking/marking_settings.h"
#include "module/marking/paragraph_eligibility.h"
#include "module/marking/selection_position.h"
#include "module/tagging/marker_constants.h"
#include "platform/addin/strings.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

constexpr std::string_view kPassName = "CollectWordBookmarks";
constexpr int32_t kRootLevel = 1;
constexpr int32_t kBookmarkLevel = 2;
constexpr int32_t kRootPage = -1;
constexpr int32_t kBookmarkPage = 1;

/// Comments and the header and footer stories hold no bookmark of the outline.
bool InSkippedStory(word::WdStoryType type) {
  const auto story = static_cast<int32_t>(type);
  // Story 4 is the comments and 6 to 11 are the six header and footer stories. Story 5, the text
  // frames, lies between them and is kept.
  return story == 4 || (story >= 6 && story <= 11);
}

/// Hides Word's hidden bookmarks while it lives, when they were shown, and shows them again.
class HiddenBookmarksOff {
 public:
  explicit HiddenBookmarksOff(word::Bookmarks bookmarks) : bookmarks_(std::move(bookmarks)) {
    shown_ = bookmarks_.ShowHidden();
    if (shown_) bookmarks_.SetShowHidden(false);
  }
  ~HiddenBookmarksOff() {
    // Swallowed because a destructor must not throw, least of all while a com::Error is already
    // leaving the walk.
    if (shown_) Swallow(ErrorKinds::Any, kPassName, [&] { bookmarks_.SetShowHidden(true); });
  }
  // A copy would switch the setting back on a second time, perhaps while the other object still
  // needs it off.
  HiddenBookmarksOff(const HiddenBookmarksOff&) = delete;
  HiddenBookmarksOff& operator=(const HiddenBookmarksOff&) = delete;

 private:
  word::Bookmarks bookmarks_;
  bool shown_ = false;
};

std::unique_ptr<MarkedElement> NewRecord(std::u16string_view title, int32_t start, int32_t level,
                                         int32_t page, int32_t orderPosition) {
  auto record = std::make_unique<MarkedElement>();
  record->label = std::make_shared<com::Bstr>(RemoveControlCharacters(title));
  record->orderKey = start;
  record->kind = level;
  record->pagePlusOne = page;
  record->paragraphIndex = orderPosition;
  return record;
}

class WordBookmarkWalk {
 public:
  WordBookmarkWalk(DocPrepContext& context, const word::Selection& selection)
      : request_(marking::Request()),
        context_(context),
        selection_(selection),
        count_(static_cast<int32_t>(PrimaryElementTable.size())) {}

  bool Run() {
    const word::Bookmarks bookmarks = word::Document(context_.document).Bookmarks();
    // Must come before Count: Word leaves hidden bookmarks out of the collection while ShowHidden
    // is off, so both the count and the Item numbers depend on it.
    const HiddenBookmarksOff hidden{bookmarks};
    const int32_t n = bookmarks.Count();
    // Emptied before the loop, since old records would shift the marker numbers taken from the
    // table's size.
    SecondaryElementTable.clear();
    std::unique_ptr<MarkedElement> root = NewRecord(
        marking::AddinText(request_, addin::strings::WordBookmarksRoot), 0, kRootLevel, kRootPage, count_);
    root->childCount = n;
    SecondaryElementTable.push_back(std::move(root));
    for (int32_t i = 1; i <= n; ++i) {
      const word::Bookmark bookmark = bookmarks.Item(i);
      if (InSkippedStory(bookmark.StoryType())) continue;
      if (!Collect(bookmark)) return false;
    }
    return true;
  }

 private:
  /// False when the user cancelled.
  bool Collect(const word::Bookmark& bookmark) {
    std::unique_ptr<MarkedElement> record =
        NewRecord(bookmark.Name(), bookmark.Start(), kBookmarkLevel, kBookmarkPage, count_);
    // A bookmark whose range cannot be selected gets no record, and the walk goes on with the
    // next; true here means only that nothing was cancelled.
    if (!Swallow(ErrorKinds::Any, kPassName, [&] { bookmark.Range().Select(); })) return true;
    if (!InConvertedPart()) return true;
    const bool onShape = ReadObjectHeight(bookmark, *record);
    const std::u16string first = selection_.Characters().First().Text();
    // A first character that is a paragraph mark means there is no text to carry the marker. A
    // floating shape is exempt from this test, but CanMarkParagraph still has the last word.
    const bool markable = (onShape || first != std::u16string(1, kParagraphMark)) &&
                          CanMarkParagraph(context_, selection_, false, true);
    if (!markable) {
      // No marker is typed here, so the record has to carry its position itself. If that cannot be
      // read either, the bookmark is dropped and count_ stays as it is.
      if (!Swallow(ErrorKinds::Any, kPassName, [&] { GetSelectionPosition(selection_, *record); }))
        return true;
    } else {
      TypeMarker();
    }
    // Appended only after TypeMarker, which computes its number from the table's size before this
    // record is in it.
    SecondaryElementTable.push_back(std::move(record));
    ++count_;
    marking::ShowStatusText(request_, marking::AddinText(request_, addin::strings::BookmarkCountStatus) +
                                          u" " + DecimalText(count_));
    return !marking::PollCancel(request_);
  }

  /// Whether the selected bookmark lies in the user's selection and the page range.
  bool InConvertedPart() const {
    const int32_t start = selection_.Start();
    if (marking::MarksSelectionOnly(request_) &&
        (start < request_.selectionStart || start > request_.selectionEnd))
      return false;
    // A last page of -1 means that no page range applies, which saves asking Word for the page.
    if (request_.settings.lastPage == -1) return true;
    const int32_t page = com::FromVariant<int32_t>(
        selection_.Information(word::WdInformation::ActiveEndPageNumber).ConvertedTo(com::VT_I4));
    return marking::InPageRange(request_, page);
  }

  /// Records minus the height of a picture or shape at the bookmark; true when it is a floating
  /// shape, which is marked even on an empty paragraph.
  static bool ReadObjectHeight(const word::Bookmark& bookmark, MarkedElement& record) {
    bool onShape = false;
    Swallow(ErrorKinds::Any, kPassName, [&] {
      const word::Range range = bookmark.Range();
      int32_t height = 0;
      // An inline picture is looked for first, and only the first one counts. The height loses its
      // fraction and is stored negated, so 72.9 becomes -72; a height below 1 leaves value2 alone.
      if (range.InlineShapes().Count() > 0) {
        height = static_cast<int32_t>(range.InlineShapes().Item(1).Height());
      } else if (range.ShapeRange().Count() > 0) {
        height = static_cast<int32_t>(range.ShapeRange().Height());
        onShape = true;
      }
      if (height > 0) record.value2 = -height;
    });
    return onShape;
  }

  void TypeMarker() {
    selection_.Collapse();
    // The number is the record's 0-based place across both tables. With 10 primary records and
    // only the root here, the marker is "11B" and the record lands at index 1, which is 10 + 1.
    const int64_t number = static_cast<int64_t>(PrimaryElementTable.size() + SecondaryElementTable.size());
    const std::u16string marker = DecimalText(number) + std::u16string(marker_code::ElementBox);
    // Taken before the insertion, which shifts the text behind it.
    if (IsDynamicPDFCreationActive(request_)) context_.RecordParagraphPosition(selection_.Object());
    InsertMarkerText(context_, selection_, marker, kMarkerAutomaticColor);
    // The marker lengthens the text inside the user's selection. Typing "11B" moves an end of 500
    // to 503; otherwise bookmarks near the end would fail the test in InConvertedPart.
    if (marking::MarksSelectionOnly(request_)) request_.selectionEnd += static_cast<int32_t>(marker.size());
  }

  CConversionContext& request_;
  DocPrepContext& context_;
  word::Selection selection_;
  /// The records the bookmark walk has made, the style bookmarks' included.
  int32_t count_;
};

}  // namespace

bool CollectWordBookmarks(DocPrepContext& context, const word::Selection& selection) {
  return WordBookmarkWalk(context, selection).Run();
}

}  // namespace vlmx
