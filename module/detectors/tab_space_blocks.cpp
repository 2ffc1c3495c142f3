#include "module/detectors/tab_space_blocks.h"

#include <cstdint>
#include <optional>

namespace vlmx {

namespace {

/// A short line takes at most this many lines; a taller text element is a paragraph.
constexpr int32_t kShortLineLines = 2;
/// This many blank lines, or tall paragraphs, in a row close a block.
constexpr int32_t kClosingBlanks = 4;
constexpr int32_t kClosingTalls = 3;
/// A block needs this many lines that are not blank.
constexpr size_t kFewestLines = 3;

bool IsShortLine(const ElementRecord& record) {
  return record.textElement && record.lineCount <= kShortLineLines;
}
bool IsTallParagraph(const ElementRecord& record) {
  return record.textElement && record.lineCount > kShortLineLines;
}

class BlockFinder {
 public:
  BlockFinder(const std::vector<ElementRecord>& records, std::vector<RecordSpan>* blocks)
      : records_(records), blocks_(blocks) {}

  void Run() {
    for (size_t k = 0; k < records_.size(); ++k) Visit(k);
    if (start_) {
      const int64_t last = static_cast<int64_t>(records_.size()) - talls_ - 1;
      if (last >= static_cast<int64_t>(*start_) &&
          CountNonBlank(records_, *start_, static_cast<size_t>(last)) > 2)
        blocks_->push_back({*start_, static_cast<size_t>(last)});
    }
  }

 private:
  void Visit(size_t k) {
    const ElementRecord& record = records_[k];
    const int64_t here = static_cast<int64_t>(k);
    if (!record.textElement) {
      if (start_) Close(here - blanks_ - talls_ - 1);
    } else if (IsShortLine(record)) {
      if (!start_) {
        if (!record.blank) start_ = k;
      } else if (record.blank) {
        if (++blanks_ == kClosingBlanks) Close(here - blanks_ - talls_);
      } else {
        blanks_ = talls_ = 0;
      }
    } else if (IsTallParagraph(record) && start_) {
      if (++talls_ == kClosingTalls) {
        Close(here - blanks_ - talls_);
      } else {
        blanks_ = 0;
      }
    }
  }

  void Close(int64_t last) {
    if (last >= static_cast<int64_t>(*start_) &&
        CountNonBlank(records_, *start_, static_cast<size_t>(last)) >= kFewestLines)
      blocks_->push_back({*start_, static_cast<size_t>(last)});
    start_.reset();
    blanks_ = talls_ = 0;
  }

  const std::vector<ElementRecord>& records_;
  std::vector<RecordSpan>* blocks_;
  std::optional<size_t> start_;
  int64_t blanks_ = 0;
  int64_t talls_ = 0;
};

}  // namespace

size_t CountNonBlank(const std::vector<ElementRecord>& records, size_t first, size_t last) {
  size_t count = 0;
  for (size_t k = first; k <= last && k < records.size(); ++k)
    if (!records[k].blank) ++count;
  return count;
}

bool FindTabSpaceBlocks(const std::vector<ElementRecord>& records, std::vector<RecordSpan>* blocks) {
  const size_t before = blocks->size();
  BlockFinder(records, blocks).Run();
  return blocks->size() > before;
}

}  // namespace vlmx
