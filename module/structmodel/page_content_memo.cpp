#include "module/structmodel/container_box_memo.h"

#include <cstdint>
#include <unordered_map>

#include "module/include/hft_table.h"
#include "module/include/page_content_revision.h"
#include "platform/pdf/page_edit_read.h"

namespace vlmx {

namespace {

struct MemoState {
  int openScopes = 0;
  uint64_t revision = 0;
  std::unordered_map<pdf::ContentObject, pdf::FixedRect> boxes;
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

/// The memo's boxes, emptied first when the page contents may have changed since they were kept.
std::unordered_map<pdf::ContentObject, pdf::FixedRect>& CurrentBoxes(MemoState& memo) {
  const uint64_t revision = PageContentRevision();
  if (memo.revision != revision) {
    memo.boxes.clear();
    memo.revision = revision;
  }
  return memo.boxes;
}

}  // namespace

ContainerBoxMemo::ContainerBoxMemo() { ++ThisThreadsMemo().openScopes; }

ContainerBoxMemo::~ContainerBoxMemo() {
  MemoState& memo = ThisThreadsMemo();
  if (--memo.openScopes == 0) memo.boxes = {};
}

pdf::FixedRect ContainerBox(pdf::ContentObject container) {
  MemoState& memo = ThisThreadsMemo();
  if (memo.openScopes == 0) return AskContainerBox(container);
  auto& boxes = CurrentBoxes(memo);
  if (const auto found = boxes.find(container); found != boxes.end()) return found->second;
  const pdf::FixedRect box = AskContainerBox(container);
  // A box measured while the contents changed elsewhere is not kept.
  if (PageContentRevision() == memo.revision) boxes.emplace(container, box);
  return box;
}

}  // namespace vlmx
