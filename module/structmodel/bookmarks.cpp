/*
 * Turns the flat outline-entry list into the nested bookmarks of the PDF document.
 * CollectOutlineEntries fills the list and derives child counts from the entries' levels;
 * WriteBookmarks then walks it with one cursor that all the writers share. Each writer adds its
 * own bookmark, moves the cursor past the entry and then writes the children, so the recursion
 * uses up the list in its own order.
 */
#include "module/structmodel/bookmarks.h"

#include <optional>
#include <string>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/destination_fit.h"
#include "module/workflow/outline_entries.h"
#include "platform/pdf/doc_model.h"

namespace vlmx {

namespace {

/// Bookmark mode that places new top-level bookmarks in page order.
constexpr int32_t kPageOrderPlacement = 1;

/// FE FF, the title in UTF-16BE and a two-byte terminator.
std::string TitleBytes(const MarkedElement& entry) {
  const std::u16string title = entry.label ? entry.label->Str() : std::u16string();
  std::string bytes = "\xFE\xFF";
  for (const char16_t unit : title) {
    // High byte first, as the FE FF mark announces: U+00E9 becomes 00 E9. A surrogate pair simply
    // passes through as two units.
    bytes.push_back(static_cast<char>(unit >> 8));
    bytes.push_back(static_cast<char>(unit & 0xFF));
  }
  bytes.append(2, '\0');
  return bytes;
}

// Converts to fixed point with 16 fraction bits: 72 becomes 4718592.
pdf::Fixed ToFixed(int32_t value) {
  const float scaled = static_cast<float>(value) * 65536.0f;
  return static_cast<pdf::Fixed>(static_cast<double>(scaled) + 0.5);
}

pdf::FixedRect DestinationRect(const MarkedElement& entry) {
  return {ToFixed(entry.box[0]), ToFixed(entry.box[1]), ToFixed(entry.box[2]), ToFixed(entry.box[3])};
}

/// A page acquired for the length of a scope.
class AcquiredPage {
 public:
  AcquiredPage(pdf::Document document, int32_t index)
      : page_(CallHost(pdf::DocModel::AcquirePage, document, index)) {}
  ~AcquiredPage() {
    // This destructor may run while a host error is unwinding SetDestination, and a second
    // exception leaving it would end the program. TryHostStep swallows a failed release.
    TryHostStep("WriteBookmarks release page", [&] { CallHost(pdf::DocModel::ReleasePage, page_); });
  }
  AcquiredPage(const AcquiredPage&) = delete;
  AcquiredPage& operator=(const AcquiredPage&) = delete;
  pdf::Page Get() const { return page_; }

 private:
  pdf::Page page_;
};

void SetDestination(const CConversionContext& context, pdf::Bookmark bookmark, const MarkedElement& entry) {
  // Pages are stored plus one, so 0 means that the entry has no page and its bookmark gets an
  // empty action; 3 acquires the page with index 2.
  if (entry.pagePlusOne < 1) {
    CallHost(pdf::DocModel::SetBookmarkAction, bookmark, pdf::Action());
    return;
  }
  const pdf::Document document = context.pdfDocument;
  const AcquiredPage page(document, entry.pagePlusOne - 1);
  const pdf::FixedRect rect = DestinationRect(entry);
  const pdf::Destination destination =
      CallHost(pdf::DocModel::NewViewDestination, document, page.Get(),
               DestinationFitAtom(context.settings.linkView), &rect, pdf::DocModel::kKeepZoom, 0);
  CallHost(pdf::DocModel::SetBookmarkAction, bookmark,
           CallHost(pdf::DocModel::NewGoToAction, document, destination, document));
}

pdf::Bookmark AddChild(pdf::Bookmark parent, const MarkedElement& entry) {
  const std::string title = TitleBytes(entry);
  // The length leaves out the two-byte terminator: the title "Ab" takes 2 + 4 + 2 = 8 bytes, and 6
  // is passed.
  return CallHost(pdf::DocModel::AddBookmarkChild, parent, title.data(),
                  static_cast<int32_t>(title.size() - 2));
}

/// Where a sibling's destination points; nothing for a sibling without a go-to action.
struct SiblingTarget {
  int32_t page = 0;
  pdf::FixedRect rect;
};

std::optional<SiblingTarget> TargetOf(pdf::Bookmark sibling) {
  const pdf::Action action = CallHost(pdf::DocModel::BookmarkAction, sibling);
  if (action.IsNone()) return std::nullopt;
  const pdf::Destination destination = CallHost(pdf::DocModel::ActionDestination, action);
  if (destination.IsNone()) return std::nullopt;
  SiblingTarget target;
  CallHost(pdf::DocModel::DestinationTarget, destination, &target.page, nullptr, &target.rect, nullptr);
  return target;
}

bool Precedes(const SiblingTarget& sibling, int32_t page, const pdf::FixedRect& box) {
  if (sibling.page != page) return sibling.page < page;
  // The vertical axis of a PDF page grows upwards, so the larger top is higher on the page: a
  // sibling at 700 precedes a box at 500.
  if (sibling.rect.top != box.top) return sibling.rect.top > box.top;
  return sibling.rect.left > box.left;
}

/// Moves a new top-level bookmark before the earliest of the trailing siblings that come after
/// it by position. Siblings without a destination are passed over.
void PlaceByPageOrder(pdf::Bookmark bookmark, const MarkedElement& entry) {
  const int32_t page = entry.pagePlusOne - 1;
  const pdf::FixedRect box = DestinationRect(entry);
  pdf::Bookmark later;
  // Walks back from the new bookmark and relies on the earlier siblings being in order already.
  // With siblings on pages 1, 3 and 5 and a new one on page 2, it passes 5 and 3, stops at 1 and
  // leaves the sibling on page 3 in `later`.
  for (pdf::Bookmark sibling = CallHost(pdf::DocModel::PreviousBookmark, bookmark); !sibling.IsNone();
       sibling = CallHost(pdf::DocModel::PreviousBookmark, sibling)) {
    const std::optional<SiblingTarget> target = TargetOf(sibling);
    if (!target) continue;
    if (Precedes(*target, page, box)) break;
    later = sibling;
  }
  // No sibling comes after the new bookmark, so it already stands in its place at the end.
  if (later.IsNone()) return;
  // The bookmark is still linked as the last child, so it has to be taken out before it can be
  // linked in elsewhere.
  CallHost(pdf::DocModel::UnlinkBookmark, bookmark);
  CallHost(pdf::DocModel::AddBookmarkBefore, later, bookmark);
}

void WriteChildren(CConversionContext& context, pdf::Bookmark bookmark, int32_t childCount,
                   std::size_t& cursor) {
  // childCount holds direct children only. Each call also writes that child's own descendants,
  // which leaves the cursor on the next sibling.
  for (int32_t i = 0; i < childCount; ++i) WriteOutlineChild(context, bookmark, cursor);
}

void WriteTopLevel(CConversionContext& context, pdf::Bookmark root, std::size_t& cursor) {
  const MarkedElement& entry = *OutlineEntryList[cursor];
  const pdf::Bookmark bookmark = AddChild(root, entry);
  // The place is worked out from the entry, not from the bookmark's action, which is set only
  // below. Children are added after the move and hang under the bookmark wherever it went.
  if (context.settings.bookmarkPlacement == kPageOrderPlacement) PlaceByPageOrder(bookmark, entry);
  ++cursor;
  SetDestination(context, bookmark, entry);
  WriteChildren(context, bookmark, entry.childCount, cursor);
}

// `kind` serves as the outline level here. For the levels 1, 2, 3, 2, 1 the first entry gets 2
// children: the 3 is too deep to count, and the last 1 ends the search.
int32_t CountChildren(std::size_t index) {
  const int32_t level = OutlineEntryList[index]->kind;
  int32_t children = 0;
  for (std::size_t next = index + 1; next < OutlineEntryList.size(); ++next) {
    const int32_t nextLevel = OutlineEntryList[next]->kind;
    if (nextLevel <= level) break;
    if (nextLevel == level + 1) ++children;
  }
  return children;
}

/// Empties the outline-entry list on every way out of the pass.
struct EmptiedOnExit {
  EmptiedOnExit() = default;
  ~EmptiedOnExit() { OutlineEntryList.clear(); }
  EmptiedOnExit(const EmptiedOnExit&) = delete;
  EmptiedOnExit& operator=(const EmptiedOnExit&) = delete;
};

}  // namespace

bool CollectOutlineEntries() {
  if (!CollectBookmarkElementNames()) return false;
  // The last entry has nothing after it and is left out. Writing the test as i + 1 also keeps an
  // empty list from wrapping size() - 1 round to a huge number.
  for (std::size_t i = 0; i + 1 < OutlineEntryList.size(); ++i)
    OutlineEntryList[i]->childCount = CountChildren(i);
  return true;
}

void WriteOutlineChild(CConversionContext& context, pdf::Bookmark parent, std::size_t& cursor) {
  // A child count that reaches past the end of the list just stops here.
  if (cursor >= OutlineEntryList.size()) return;
  const MarkedElement& entry = *OutlineEntryList[cursor];
  if (parent.IsNone()) parent = CallHost(pdf::DocModel::BookmarkRoot, context.pdfDocument);
  const pdf::Bookmark bookmark = AddChild(parent, entry);
  // Must come before WriteChildren, or the first child would write this same entry again.
  ++cursor;
  SetDestination(context, bookmark, entry);
  WriteChildren(context, bookmark, entry.childCount, cursor);
}

void WriteBookmarks(CConversionContext& context) {
  // Declared before the collecting, so the list is emptied even if that step throws.
  const EmptiedOnExit emptied;
  CollectOutlineEntries();
  TryHostStep("WriteBookmarks", [&] {
    const pdf::Bookmark root = CallHost(pdf::DocModel::BookmarkRoot, context.pdfDocument);
    // The loop has no step of its own, because WriteTopLevel moves the cursor past the entry and
    // all the descendants it writes.
    for (std::size_t cursor = 0; cursor < OutlineEntryList.size();) WriteTopLevel(context, root, cursor);
  });
}

}  // namespace vlmx
