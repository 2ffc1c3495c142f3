/*
 * Packs paragraph ends and character runs into fixed-size pages: file offsets grow from the front,
 * property bytes sit at the back, and the byte at kPageCountByte holds the entry count. Both
 * public functions return the pages as one block with a bin table whose page numbers count on from
 * `firstPage`, so the caller has to append the block at exactly that page. For character runs,
 * RunsOnPage measures and CharacterPage writes; both place each CHPX with ChpxOffset, so the space
 * measured is the space used.
 */
#include "standins/document/word97/word97_pages.h"

#include <algorithm>
#include <stdexcept>

#include "standins/document/word97/word97_bytes.h"
#include "standins/document/word97/word97_format.h"

namespace standins::document::word97 {
namespace {

using namespace format;

/// The PapxInFkp that every paragraph shares: cb 0, cb' 1, then istd 0 (Normal).
constexpr uint8_t kNormalPapx[] = {0x00, 0x01, 0x00, 0x00};
// Has to be even, because a page entry stores it halved in one byte.
constexpr uint32_t kNormalPapxOffset = kPageCountByte - 1 - sizeof(kNormalPapx);
/// Paragraphs that fit one page beside the shared PapxInFkp.
constexpr size_t kParagraphsPerPage = (kNormalPapxOffset - 4) / (4 + kParagraphEntrySize);
/// The longest grpprl a CHPX can hold.
constexpr size_t kMaxChpx = 255;

// `starts` holds one entry more than `pageNumbers`, the end of the last page. Three pages give 4
// offsets and 3 numbers, 28 bytes, from which a reader gets back (28 - 4) / 8 = 3.
Bytes BinTable(const std::vector<uint32_t>& starts, const std::vector<uint32_t>& pageNumbers) {
  Bytes table;
  for (uint32_t start : starts) Append32(table, start);
  for (uint32_t page : pageNumbers) Append32(table, page);
  return table;
}

/// Where the CHPX of `grpprl` goes below `free`: an even offset, or 0 when it has none.
size_t ChpxOffset(size_t free, const Bytes& grpprl) { return (free - 1 - grpprl.size()) & ~size_t{1}; }

/// How many runs from `first` one page takes: each needs its offset, its entry and its CHPX.
size_t RunsOnPage(const std::vector<Bytes>& grpprls, size_t first) {
  size_t count = 0;
  size_t free = kPageCountByte;
  while (first + count < grpprls.size()) {
    const Bytes& grpprl = grpprls[first + count];
    // A 5-byte grpprl below offset 511 goes to (511 - 1 - 5) & ~1 = 504: its length at 504, its
    // modifiers from 505 to 509.
    const size_t below = grpprl.empty() ? free : ChpxOffset(free, grpprl);
    // The front table if this run is taken too: count + 1 starts, the closing end and count + 1
    // one-byte entries.
    const size_t table = 4 * (count + 2) + (count + 1);
    if (below < table) break;
    free = below;
    ++count;
  }
  // At least one run, or the loop in CharacterPages would not advance.
  return std::max<size_t>(count, 1);
}

Bytes CharacterPage(const std::vector<uint32_t>& starts, const std::vector<Bytes>& grpprls, size_t first,
                    size_t count) {
  Bytes page(kPageSize, 0);
  for (size_t k = 0; k <= count; ++k) Put32(page, 4 * k, starts[first + k]);
  size_t free = kPageCountByte;
  for (size_t k = 0; k < count; ++k) {
    const Bytes& grpprl = grpprls[first + k];
    // The entry stays 0, which stands for a run without properties.
    if (grpprl.empty()) continue;
    free = ChpxOffset(free, grpprl);
    page[free] = static_cast<uint8_t>(grpprl.size());
    std::copy(grpprl.begin(), grpprl.end(), page.begin() + static_cast<ptrdiff_t>(free + 1));
    page[4 * (count + 1) + k] = static_cast<uint8_t>(free / 2);
  }
  page[kPageCountByte] = static_cast<uint8_t>(count);
  return page;
}

}  // namespace

PagesAndBins ParagraphPages(uint32_t start, const std::vector<uint32_t>& ends, uint32_t firstPage) {
  PagesAndBins result;
  std::vector<uint32_t> starts{start}, numbers;
  for (size_t first = 0; first < ends.size(); first += kParagraphsPerPage) {
    const size_t count = std::min(kParagraphsPerPage, ends.size() - first);
    Bytes page(kPageSize, 0);
    // Offsets are contiguous across pages: a later page opens where the one before it ended.
    Put32(page, 0, first == 0 ? start : ends[first - 1]);
    for (size_t k = 0; k < count; ++k) {
      Put32(page, 4 * (k + 1), ends[first + k]);
      page[4 * (count + 1) + kParagraphEntrySize * k] = static_cast<uint8_t>(kNormalPapxOffset / 2);
    }
    std::copy(std::begin(kNormalPapx), std::end(kNormalPapx), page.begin() + kNormalPapxOffset);
    page[kPageCountByte] = static_cast<uint8_t>(count);
    numbers.push_back(firstPage + static_cast<uint32_t>(result.pages.size() / kPageSize));
    starts.push_back(ends[first + count - 1]);
    result.pages.insert(result.pages.end(), page.begin(), page.end());
  }
  result.binTable = BinTable(starts, numbers);
  return result;
}

PagesAndBins CharacterPages(const std::vector<uint32_t>& starts, const std::vector<Bytes>& grpprls,
                            uint32_t firstPage) {
  if (starts.size() != grpprls.size() + 1) throw std::invalid_argument("a run without its end");
  for (const Bytes& grpprl : grpprls) {
    // The length is stored in a single byte in front of the modifiers.
    if (grpprl.size() > kMaxChpx) throw std::invalid_argument("character properties too long for a page");
  }
  PagesAndBins result;
  std::vector<uint32_t> pageStarts, numbers;
  for (size_t first = 0; first < grpprls.size();) {
    const size_t count = RunsOnPage(grpprls, first);
    const Bytes page = CharacterPage(starts, grpprls, first, count);
    pageStarts.push_back(starts[first]);
    numbers.push_back(firstPage + static_cast<uint32_t>(result.pages.size() / kPageSize));
    result.pages.insert(result.pages.end(), page.begin(), page.end());
    first += count;
  }
  pageStarts.push_back(starts.back());
  result.binTable = BinTable(pageStarts, numbers);
  return result;
}

}  // namespace standins::document::word97
