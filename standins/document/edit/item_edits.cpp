/*
 * Works on the item list of a paragraph, where callers think in text offsets but insertion and
 * moving need item indexes. SplitItemsAt turns an offset into an index, and InsertItem is also
 * what it uses to add the split-off tail. Anchors, the story and observers are left to the caller.
 */
#include "standins/document/edit/item_edits.h"

#include "standins/document/model/paragraph.h"

namespace standins::document {
namespace {

/// Room added to a full item list, as a share of its size (at least one item).
constexpr size_t kItemGrowthDivisor = 8;

}  // namespace

void InsertItem(Paragraph& paragraph, size_t index, Inline item) {
  std::vector<Inline>& items = paragraph.items;
  // A full list of 16 gets room for 19, and an empty one gets room for 1.
  if (items.size() == items.capacity()) items.reserve(items.size() + items.size() / kItemGrowthDivisor + 1);
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
}

size_t SplitItemsAt(Paragraph& paragraph, int32_t offset) {
  int32_t start = 0;
  for (size_t i = 0; i < paragraph.items.size(); ++i) {
    Inline& item = paragraph.items[i];
    const int32_t length = item.Length();
    // Stops before zero-width items at the offset, so they count as lying after the boundary.
    if (offset <= start) return i;
    if (offset < start + length) {
      if (item.kind != InlineKind::Text) return i + 1;  // atoms are whole: the boundary is after them
      // The tail copies the whole item, keeping its properties. The head must be shortened before
      // the insertion, which may move the list and invalidate the reference.
      Inline tail = item;
      tail.text = item.text.substr(static_cast<size_t>(offset - start));
      item.text.resize(static_cast<size_t>(offset - start));
      InsertItem(paragraph, i + 1, std::move(tail));
      return i + 1;
    }
    start += length;
  }
  return paragraph.items.size();
}

bool InFieldCode(const Paragraph& paragraph, size_t index) {
  // The innermost open field decides: after a nested field ends, the state of the outer one
  // applies again.
  std::vector<bool> inCode;  // one entry per open field of this paragraph
  for (size_t i = 0; i < index && i < paragraph.items.size(); ++i) {
    switch (paragraph.items[i].kind) {
      case InlineKind::FieldBegin:
        inCode.push_back(true);
        break;
      case InlineKind::FieldSeparate:
        if (!inCode.empty()) inCode.back() = false;
        break;
      case InlineKind::FieldEnd:
        if (!inCode.empty()) inCode.pop_back();
        break;
      default:
        break;
    }
  }
  return !inCode.empty() && inCode.back();
}

bool ClosesRange(const Inline& item) {
  return item.kind == InlineKind::BookmarkEnd || item.kind == InlineKind::CommentEnd ||
         item.kind == InlineKind::ControlEnd;
}

// Source and target must be different paragraphs, since the target grows while the source is being
// read.
void MoveItems(Paragraph& source, size_t from, Paragraph& target) {
  for (size_t i = from; i < source.items.size(); ++i) {
    Inline& item = source.items[i];
    if (item.object) item.object->Rehome(item.kind, &target);
    target.items.push_back(std::move(item));
  }
  source.items.erase(source.items.begin() + static_cast<std::ptrdiff_t>(from), source.items.end());
}

}  // namespace standins::document
