#include "module/capture/doc_list_levels.h"

#include <algorithm>
#include <optional>

#include "module/capture/doc_bytes.h"
#include "module/capture/doc_patch_error.h"
#include "module/capture/doc_sprm.h"

namespace vlmx {
namespace {

constexpr size_t kSimpleListFlagByte = 26;
constexpr uint8_t kSimpleListFlag = 0x01;
constexpr size_t kLevelsOfSimpleList = 1;
constexpr size_t kLevelsOfList = 9;
constexpr size_t kChpxSizeByte = 24;
constexpr size_t kPapxSizeByte = 25;

[[noreturn]] void FailCorrupt() { FailDocPatch(doc_patch_message::kCorruptList); }

void Need(size_t at, size_t count, size_t size) {
  if (!doc_bytes::Fits(at, count, size)) FailCorrupt();
}

bool IsListLevelSprm(uint16_t sprm) {
  const uint16_t group = sprm & doc_sprm::kGroupMask;
  return group == 0 || group == doc_sprm::kGroupCharacter;
}

// Clears the colours in one level's character modifiers; true when something was cleared.
bool ClearChpxColors(std::span<uint8_t> chpx) {
  bool clearedIndex = false, clearedColor = false;
  size_t at = 0;
  while (at < chpx.size() && !(clearedIndex && clearedColor)) {
    Need(at, 2, chpx.size());
    const uint16_t sprm = doc_bytes::U16(chpx, at);
    if (!IsListLevelSprm(sprm)) FailCorrupt();
    const std::optional<size_t> operand = doc_sprm::OperandLength(sprm, chpx.subspan(at + 2));
    if (!operand) FailCorrupt();
    const size_t length = 2 + *operand;
    Need(at, length, chpx.size());
    const bool isIndex = sprm == doc_sprm::kCIco, isColor = sprm == doc_sprm::kCCv;
    if (isIndex || isColor) std::fill_n(chpx.begin() + static_cast<ptrdiff_t>(at), length, uint8_t{0});
    clearedIndex |= isIndex;
    clearedColor |= isColor;
    at += length;
  }
  return clearedIndex || clearedColor;
}

// Clears one level starting at `at` and returns where the next one starts.
size_t ClearLevel(std::span<uint8_t> levels, size_t at, bool& cleared) {
  Need(at, kLevelHeaderSize, levels.size());
  const size_t chpxSize = levels[at + kChpxSizeByte];
  const size_t papxSize = levels[at + kPapxSizeByte];
  const size_t chpxStart = at + kLevelHeaderSize + papxSize;
  Need(chpxStart, chpxSize, levels.size());
  cleared |= ClearChpxColors(levels.subspan(chpxStart, chpxSize));
  const size_t numberText = chpxStart + chpxSize;
  Need(numberText, 2, levels.size());
  const size_t units = doc_bytes::U16(levels, numberText);
  const size_t next = numberText + 2 + 2 * units;
  Need(next, 0, levels.size());
  return next;
}

}  // namespace

bool ClearListLevelColors(std::span<const uint8_t> lists, size_t listCount, std::span<uint8_t> levels) {
  Need(0, listCount * kListRecordSize, lists.size());
  bool cleared = false;
  size_t at = 0;
  for (size_t list = 0; list < listCount; ++list) {
    const bool simple = (lists[list * kListRecordSize + kSimpleListFlagByte] & kSimpleListFlag) != 0;
    const size_t levelCount = simple ? kLevelsOfSimpleList : kLevelsOfList;
    for (size_t level = 0; level < levelCount; ++level) at = ClearLevel(levels, at, cleared);
  }
  return cleared;
}

}  // namespace vlmx
