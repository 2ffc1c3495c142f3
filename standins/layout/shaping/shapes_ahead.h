// Paragraphs of a document shaped ahead of the flow on other threads, so that the first layout
// of a long document does not shape one paragraph after the other. While the flow breaks and
// places the lines of one batch on its own thread, the next batch is being shaped; shaping
// depends on nothing but a paragraph's own text and fonts.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "standins/layout/fonts/font_resolver.h"
#include "standins/layout/input/document_input.h"
#include "standins/layout/shaping/shaped_paragraph.h"
#include "standins/layout/shaping/shaping_batch.h"

namespace standins::layout {

/// The shapes of the paragraphs of one `DocumentInput`, made ahead in document order.
class ShapesAhead {
 public:
  /// Lists the paragraphs of `input`; nothing is shaped until the first `Find`. `input` must
  /// outlive this and stay unchanged.
  ShapesAhead(const DocumentInput& input, FontResolver& fonts);

  /// The shape of input paragraph `block` (the very object of the input, markers taken out), or
  /// null when it has none: `block` is not one of the input's listed paragraphs, or the flow has
  /// gone past it. Valid until the next call.
  const ShapedParagraph* Find(const ParagraphBlock& block);

  /// How many paragraphs are listed to be shaped ahead.
  size_t Listed() const { return listed_; }

 private:
  /// Paragraphs that the flow meets in this order: the main story's, or the notes'. Each keeps
  /// the batch the flow is in and the one being shaped after it.
  struct Sequence {
    std::vector<const ParagraphBlock*> blocks;
    std::unique_ptr<ShapingBatch> current;
    std::unique_ptr<ShapingBatch> next;
  };
  struct Place {
    size_t sequence;
    size_t index;
  };

  void List(const std::vector<Block>& blocks, size_t sequence);
  /// Makes the batch that holds `index` the current one, shaped; false when the flow is past it.
  bool MoveTo(Sequence& sequence, size_t index);
  std::unique_ptr<ShapingBatch> StartBatch(const Sequence& sequence, size_t first);

  FontResolver& fonts_;
  std::vector<Sequence> sequences_;
  std::unordered_map<const ParagraphBlock*, Place> places_;
  size_t listed_ = 0;
};

}  // namespace standins::layout
