/*
 * Caches container boxes and white-space answers separately for each thread. PageContentMemo
 * objects count themselves in and out, and while none is open the two query functions ask directly
 * and store nothing. While one is open, CurrentMemo first drops entries of another content
 * revision, then Remembered looks the object up or asks for it.
 */
#include "module/structmodel/page_content_memo.h"

#include <cstdint>
#include <unordered_map>

#include "module/include/hft_table.h"
#include "module/include/page_content_revision.h"
#include "platform/pdf/page_edit_read.h"

namespace vlmx {

namespace {

// Both maps belong to the one `revision` stored here, so they have to be emptied together whenever
// it changes.
struct MemoState {
  int openScopes = 0;
  uint64_t revision = 0;
  std::unordered_map<pdf::ContentObject, pdf::FixedRect> boxes;
  std::unordered_map<pdf::ContentObject, bool> whitespace;
};

MemoState& ThisThreadsMemo() {
  thread_local MemoState memo;
  return memo;
}

pdf::FixedRect AskContainerBox(pdf::ContentObject container) {
  pdf::FixedRect box;
  CallHost(pdf::PageEditRead::BoundingBox, container, &box);
  return box;
}

/// The memo, emptied first when the page contents may have changed since its reads were kept.
MemoState& CurrentMemo() {
  MemoState& memo = ThisThreadsMemo();
  const uint64_t revision = PageContentRevision();
  if (memo.revision != revision) {
    memo.boxes.clear();
    memo.whitespace.clear();
    memo.revision = revision;
  }
  return memo;
}

/// The kept read of `object` in `reads`, or `ask(object)`, kept when the contents stayed the
/// same while it was asked.
template <typename Value, typename Ask>
Value Remembered(std::unordered_map<pdf::ContentObject, Value>& reads, pdf::ContentObject object, Ask&& ask) {
  if (const auto found = reads.find(object); found != reads.end()) return found->second;
  // Asking may itself change the revision. If it is 7 before and 8 after, the value is returned
  // but not stored, because the map stands for revision 7.
  const uint64_t revision = PageContentRevision();
  const Value value = ask(object);
  if (PageContentRevision() == revision) reads.emplace(object, value);
  return value;
}

// The revision can stay as it is, since empty maps are right for any revision.
void Forget(MemoState& memo) {
  memo.boxes = {};
  memo.whitespace = {};
}

}  // namespace

PageContentMemo::PageContentMemo() { ++ThisThreadsMemo().openScopes; }

PageContentMemo::~PageContentMemo() {
  MemoState& memo = ThisThreadsMemo();
  // With two scopes open, closing the inner one takes the count from 2 to 1 and keeps the entries
  // for the outer one.
  if (--memo.openScopes == 0) Forget(memo);
}

pdf::FixedRect ContainerBox(pdf::ContentObject container) {
  if (ThisThreadsMemo().openScopes == 0) return AskContainerBox(container);
  return Remembered(CurrentMemo().boxes, container, AskContainerBox);
}

bool RememberedTextWhitespace(pdf::ContentObject text, bool (*ask)(pdf::ContentObject)) {
  if (ThisThreadsMemo().openScopes == 0) return ask(text);
  return Remembered(CurrentMemo().whitespace, text, ask);
}

}  // namespace vlmx
