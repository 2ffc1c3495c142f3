#include "module/marking/element_table.h"

#include <cstdlib>
#include <unordered_set>

#include "module/marking/color_ids.h"
#include "module/structmodel/struct_elem.h"

namespace vlmx {

namespace {
/// The grid id before an id whose red channel is at least 7.
constexpr int32_t kPreviousIdOffset = 4;
}  // namespace

CElementTable::CElementTable(int32_t firstColor, int32_t lastColor, int32_t tableNumber, int32_t reserve)
    : tableNumber_(tableNumber), firstColor_(firstColor), lastColor_(lastColor) {
  pageChunks_.reserve(static_cast<size_t>(reserve > 0 ? reserve : 0));
}

CElementTable::~CElementTable() { Clear(); }

void CElementTable::AddElement(int32_t /*colorId*/, int32_t chunk, CStructElem* element) {
  if (chunks_.empty() || chunk == static_cast<int32_t>(chunks_.size())) chunks_.emplace_back();
  chunks_.back().push_back(element);
}

void CElementTable::AppendPageChunk(int32_t chunk) { pageChunks_.push_back(chunk); }

void CElementTable::GetElement(int32_t e, CStructElem** out) const {
  if (e < 0 || chunks_.empty() || chunks_.front().empty()) return;
  const size_t size = chunks_.front().size();
  const size_t chunk = static_cast<size_t>(e) / size, slot = static_cast<size_t>(e) % size;
  if (chunk < chunks_.size() && slot < chunks_[chunk].size()) *out = chunks_[chunk][slot];
}

int32_t CElementTable::GetCount() const {
  size_t count = 0;
  for (const auto& chunk : chunks_) count += chunk.size();
  return static_cast<int32_t>(count);
}

// A page can hold the end of one pass through the range and the start of the next: a colour
// that lies no farther from the range's end than the previous one still belongs to the earlier
// pass; the first that lies farther shows that the range wrapped on this page.
int32_t CElementTable::ChunkForLookup(int32_t color, int32_t pageChunk) {
  int32_t chunk = pageChunk;
  if (chunk > currentChunk_) {
    if (std::abs(color - lastColor_) <= std::abs(previousColor_ - lastColor_))
      chunk -= 1;
    else
      currentChunk_ = chunk;
  }
  previousColor_ = color;
  return chunk;
}

void CElementTable::FindByColor(int32_t color, int32_t page, CStructElem** out) {
  if (page < 0 || page >= static_cast<int32_t>(pageChunks_.size())) return;
  int32_t chunk = ChunkForLookup(color, pageChunks_[static_cast<size_t>(page)]);
  const int32_t d = IndexFromColor(color) - IndexFromColor(firstColor_);
  // A missing chunk counts as empty, so that the chunk before it is used.
  const auto sizeOf = [&](int32_t k) {
    return k >= 0 && k < static_cast<int32_t>(chunks_.size()) ? static_cast<int32_t>(chunks_[k].size()) : 0;
  };
  if (d >= sizeOf(chunk) && chunk > 0) chunk -= 1;
  if (d >= 0 && d < sizeOf(chunk)) *out = chunks_[static_cast<size_t>(chunk)][static_cast<size_t>(d)];
}

void CElementTable::SeekPage(int32_t page) {
  if (page < 0 || page >= static_cast<int32_t>(pageChunks_.size())) return;
  currentChunk_ = pageChunks_[static_cast<size_t>(page)];
}

// An element held in more than one slot is deleted once; all are collected before the first
// is deleted, so that no destructor meets a table half cleared.
void CElementTable::Clear() {
  std::vector<CStructElem*> collected;
  std::unordered_set<CStructElem*> seen;
  for (const auto& chunk : chunks_)
    for (CStructElem* element : chunk)
      if (element != nullptr && seen.insert(element).second) collected.push_back(element);
  chunks_.clear();
  pageChunks_.clear();
  for (CStructElem* element : collected) delete element;
}

std::vector<ElementTableRange> ElementTableRanges() {
  std::vector<ElementTableRange> ranges;
  for (size_t i = 0; i < kElementTableCount; ++i)
    ranges.push_back({ColorFromIndex(kElementTableBoundaries[i]),
                      ColorFromIndex(kElementTableBoundaries[i + 1]) - kPreviousIdOffset});
  return ranges;
}

}  // namespace vlmx
