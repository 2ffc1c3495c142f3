// Lines of paragraphs laid out before, found again by content, so that laying a document out
// again after an edit shapes only the paragraphs that changed.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "standins/layout/input/paragraph_block.h"
#include "standins/layout/paragraphs/paragraph_layout.h"

namespace standins::layout {

/// Layouts of marker-free paragraphs, keyed by content and width. The cache shares the layouts
/// that the pages show rather than keeping copies of their lines; a layout's start is the
/// caller's to set, and one that a marker was typed into is passed over.
class ParagraphCache {
 public:
  /// The layout stored for an equal paragraph at the same width, or null.
  const ParagraphLayout* Find(const ParagraphBlock& block, double boxWidth) const;
  /// Keeps `layout` for `block` at `boxWidth`, in place of a layout kept for it before.
  void Store(const ParagraphBlock& block, double boxWidth, std::shared_ptr<const ParagraphLayout> layout);
  /// Paragraphs kept.
  size_t Size() const { return size_; }

 private:
  struct Entry {
    ParagraphBlock block;
    double boxWidth;
    std::shared_ptr<const ParagraphLayout> layout;
  };

  std::unordered_map<size_t, std::vector<Entry>> entries_;
  size_t size_ = 0;
};

/// A hash of everything in `block` that shapes its lines.
size_t HashOfParagraph(const ParagraphBlock& block, double boxWidth);

}  // namespace standins::layout
