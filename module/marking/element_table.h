// CElementTable: the elements of one colour range, one chunk for each pass through the range,
// found again from a measured colour and the page it was seen on.
#pragma once

#include <cstdint>
#include <vector>

namespace vlmx {

class CStructElem;

/// The elements of one colour range; the table owns them and deletes each once.
class CElementTable {
 public:
  /// An empty table of the packed range [firstColor, lastColor]; room for `reserve` pages.
  CElementTable(int32_t firstColor, int32_t lastColor, int32_t tableNumber, int32_t reserve);
  ~CElementTable();
  CElementTable(const CElementTable&) = delete;
  CElementTable& operator=(const CElementTable&) = delete;

  int32_t FirstColor() const { return firstColor_; }
  int32_t LastColor() const { return lastColor_; }
  int32_t TableNumber() const { return tableNumber_; }

  /// Appends an element to chunk `chunk` (the filling pass's pass through the range): a chunk
  /// number equal to the chunk count opens a new chunk; any other number adds to the last one.
  /// The colour id is not used: the slot is the position in the chunk.
  void AddElement(int32_t colorId, int32_t chunk, CStructElem* element);
  /// Records the chunk that was current when the filling pass left the next page.
  void AppendPageChunk(int32_t chunk);
  /// The number of pages whose chunk is recorded.
  int32_t PageChunkCount() const { return static_cast<int32_t>(pageChunks_.size()); }
  /// Makes room for the chunks of `pages` pages; records nothing.
  void ReservePageChunks(int32_t pages) { pageChunks_.reserve(pages > 0 ? static_cast<size_t>(pages) : 0); }

  /// Element number e (slot e mod S of chunk e / S, S the size of the first chunk) into `out`;
  /// `out` is left untouched when there is no such element.
  void GetElement(int32_t e, CStructElem** out) const;
  /// The same as GetElement, under the name that the structure walk and page tagger use.
  void GetElementAt(int32_t e, CStructElem** out) const { GetElement(e, out); }
  /// The number of elements of all chunks.
  int32_t GetCount() const;
  /// The element of a colour on a 0-based page into `out`; untouched when none is found.
  void FindByColor(int32_t color, int32_t page, CStructElem** out);
  /// Moves the cursor to the page's chunk; nothing for a page without one.
  void SeekPage(int32_t page);
  /// Deletes every element once and frees the chunks.
  void Clear();

 private:
  int32_t ChunkForLookup(int32_t color, int32_t pageChunk);

  int32_t tableNumber_;
  int32_t firstColor_;
  int32_t lastColor_;
  int32_t currentChunk_ = 0;
  int32_t previousColor_ = 0;
  std::vector<std::vector<CStructElem*>> chunks_;
  std::vector<int32_t> pageChunks_;
};

/// The packed colour range of one element table.
struct ElementTableRange {
  int32_t firstColor;
  int32_t lastColor;
};

/// The indices that bound the print route's element tables: the main text, text frames,
/// footnotes, endnotes and two one-id tables.
inline constexpr int32_t kElementTableBoundaries[] = {1, 2501, 3001, 3501, 4001, 4002, 4003};
/// The number of element tables of the print route.
inline constexpr size_t kElementTableCount = std::size(kElementTableBoundaries) - 1;

/// The ranges of the print route's tables: from each boundary's id to the id before the next
/// (the next boundary's id minus 4, as every boundary id after the first has red above 6).
std::vector<ElementTableRange> ElementTableRanges();

}  // namespace vlmx
