// Paragraphs of a document shaped ahead of the flow on other threads, so that the first layout
// of a long document does not shape one paragraph after the other. While the flow places the
// lines of one batch on its own thread, the next batch is being shaped; shaping depends on
// nothing but a paragraph's own text and fonts. Lines depend on the width too: the threads break
// them at the width the flow last asked for, which the column's paragraphs mostly share, and the
// flow breaks its own where it asks for another.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "standins/layout/fonts/font_resolver.h"
#include "standins/layout/input/document_input.h"
#include "standins/layout/shaping/background_release.h"
#include "standins/layout/shaping/paragraph_ahead.h"
#include "standins/layout/shaping/shaping_batch.h"

namespace standins::layout {

/// The shapes of the paragraphs of one `DocumentInput`, made ahead in document order.
class ShapesAhead {
 public:
  /// Lists the paragraphs of `input`; nothing is shaped until the first `Find`. `input` must
  /// outlive this and stay unchanged.
  ShapesAhead(const DocumentInput& input, FontResolver& fonts);

  /// What was made of input paragraph `block` (the very object of the input, markers taken
  /// out), or null when nothing was: `block` is not one of the input's listed paragraphs, or the
  /// flow has gone past it. The flow asks for it at `boxWidth`, at which the batches after it
  /// break their lines. Valid until the next call.
  ParagraphAhead* Find(const ParagraphBlock& block, double boxWidth);

  /// How many paragraphs are listed to be shaped ahead.
  size_t Listed() const { return listed_; }

 private:
  /// Paragraphs that the flow meets in this order: the main story's, or the notes'. Each keeps
  /// the batch the flow is in and the one being shaped after it.
  struct Sequence {
    std::vector<ParagraphToShape> paragraphs;
    std::optional<double> lineWidth;  ///< The last width asked for a paragraph that breaks ahead.
    std::unique_ptr<ShapingBatch> current;
    std::unique_ptr<ShapingBatch> next;
    size_t lastAsked = 0;  ///< The paragraph the flow asked for last.
  };
  struct Place {
    size_t sequence;
    size_t index;
  };

  void List(const std::vector<Block>& blocks, size_t sequence, bool inCell);
  /// Where `block` is listed, or none.
  std::optional<Place> PlaceOf(const ParagraphBlock& block) const;
  /// Makes the batch that holds `index` the current one, shaped; false when the flow is past it.
  bool MoveTo(Sequence& sequence, size_t index);
  std::unique_ptr<ShapingBatch> StartBatch(const Sequence& sequence, size_t first);

  FontResolver& fonts_;
  std::vector<Sequence> sequences_;
  std::unordered_map<const ParagraphBlock*, Place> places_;
  size_t listed_ = 0;
  /// The batch the flow went past, freed on a shaping thread: most of what the threads made is
  /// copied into lines or was never needed.
  BackgroundRelease<std::unique_ptr<ShapingBatch>> spent_;
};

}  // namespace standins::layout
