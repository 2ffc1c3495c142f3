#include "module/capture/doc_chpx_pages.h"

#include <algorithm>

#include "module/capture/doc_bytes.h"
#include "module/capture/doc_patch_error.h"

namespace vlmx {
namespace {

// The byte that holds crun, and the room the page has before it.
constexpr size_t kCrunByte = 511;
// Each run costs its offset (4), its entry (1), its length byte (1) and at most one pad byte.
constexpr size_t kRunOverhead = 7;

// The runs from `first` on that fit one page; at least one, since a CHPX holds at most 255 bytes.
size_t RunsThatFit(const std::vector<CharRunRecord>& runs, size_t first, size_t total) {
  size_t size = 4;
  size_t next = first;
  while (next < total) {
    const size_t grown = size + kRunOverhead + runs[next].chpx.size();
    if (grown + (next - first) % 2 > kCrunByte) break;
    size = grown;
    ++next;
  }
  return next - first;
}

ChpxPage BuildPage(const std::vector<CharRunRecord>& runs, size_t first, size_t count) {
  ChpxPage page{};
  for (size_t k = 0; k < count; ++k) doc_bytes::PutU32(page, 4 * k, runs[first + k].fcStart);
  doc_bytes::PutU32(page, 4 * count, runs[first + count].fcStart);
  size_t offset = 5 * count + 4 + count % 2;  // the first even offset after rgfc and the entries
  for (size_t k = 0; k < count; ++k) {
    const std::vector<uint8_t>& chpx = runs[first + k].chpx;
    if (chpx.size() > kMaxChpxLength || offset + 1 + chpx.size() > kCrunByte) {
      FailDocPatch(doc_patch_message::kNotHandled);
    }
    page[4 * (count + 1) + k] = static_cast<uint8_t>(offset / 2);
    page[offset] = static_cast<uint8_t>(chpx.size());
    std::copy(chpx.begin(), chpx.end(), page.begin() + static_cast<ptrdiff_t>(offset + 1));
    offset += 1 + chpx.size();
    if (offset % 2 == 1 && offset < kCrunByte) ++offset;  // the pad byte stays 0
  }
  page[kCrunByte] = static_cast<uint8_t>(count);
  return page;
}

}  // namespace

ChpxPages BuildChpxPages(const std::vector<CharRunRecord>& runs) {
  ChpxPages result;
  if (runs.empty()) return result;
  const size_t total = runs.size() - 1;  // the terminator only closes the last page
  for (size_t first = 0; first < total;) {
    const size_t count = RunsThatFit(runs, first, total);
    if (count == 0) FailDocPatch(doc_patch_message::kNotHandled);
    result.starts.push_back(runs[first].fcStart);
    result.pages.push_back(BuildPage(runs, first, count));
    first += count;
  }
  result.starts.push_back(runs[total].fcStart);
  return result;
}

}  // namespace vlmx
