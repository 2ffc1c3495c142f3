#include "module/workflow/outline_entries.h"

#include <algorithm>
#include <optional>

namespace vlmx {

MarkedElementList OutlineEntryList;
int32_t g_nOutlineParagraphsFound = 0;
int32_t g_nOutlineParagraphsTaken = 0;

namespace {

/// Paragraph indexes from this one up mark elements outside the main flow.
constexpr int32_t kNoParagraphIndex = 999999999;

/// The level walk of the paragraph pass.
struct LevelState {
  int32_t lastIndex = -1;
  std::optional<int32_t> level;
  int32_t previousKind = 0;
  bool previousAdjusted = false;
};

/// The record with the smallest paragraph index after `lastIndex`; the first of equal ones.
MarkedElement* NextInDocumentOrder(int32_t lastIndex) {
  MarkedElement* next = nullptr;
  for (const auto& element : PrimaryElementTable) {
    const int32_t index = element->paragraphIndex;
    if (index <= lastIndex || index >= kNoParagraphIndex) continue;
    if (next == nullptr || index < next->paragraphIndex) next = element.get();
  }
  return next;
}

std::unique_ptr<MarkedElement> OutlineCopy(const MarkedElement& element, int32_t kind) {
  auto copy = std::make_unique<MarkedElement>(element);
  copy->kind = kind;
  copy->geometry = nullptr;
  copy->size = 0;
  return copy;
}

/// The level of the next element: one below the current, or the same for a run of elements at
/// a level that was skipped; the element's own level when it does not go deeper than that.
int32_t TakeLevel(LevelState& state, int32_t kind) {
  if (!state.level) {
    state.level = kind;
    state.previousAdjusted = false;
  } else {
    const bool sameSkippedRun = kind == state.previousKind && state.previousAdjusted;
    const int32_t next = sameSkippedRun ? *state.level : *state.level + 1;
    state.previousAdjusted = next < kind;
    state.level = state.previousAdjusted ? next : kind;
  }
  state.previousKind = kind;
  return *state.level;
}

void TakeParagraphElements() {
  LevelState state;
  for (std::size_t pass = 0; pass < PrimaryElementTable.size(); ++pass) {
    MarkedElement* element = NextInDocumentOrder(state.lastIndex);
    if (element == nullptr) continue;
    state.lastIndex = element->paragraphIndex;
    OutlineEntryList.push_back(OutlineCopy(*element, TakeLevel(state, element->kind)));
    ++g_nOutlineParagraphsTaken;
  }
  PrimaryElementTable.clear();
}

void MoveObjectElements() {
  std::stable_sort(SecondaryElementTable.begin(), SecondaryElementTable.end(),
                   [](const auto& a, const auto& b) { return a->orderKey < b->orderKey; });
  for (auto& element : SecondaryElementTable) OutlineEntryList.push_back(std::move(element));
  SecondaryElementTable.clear();
}

}  // namespace

bool CollectBookmarkElementNames() {
  OutlineEntryList.clear();
  g_nOutlineParagraphsTaken = 0;
  g_nOutlineParagraphsFound = static_cast<int32_t>(PrimaryElementTable.size());
  TakeParagraphElements();
  MoveObjectElements();
  return true;
}

}  // namespace vlmx
