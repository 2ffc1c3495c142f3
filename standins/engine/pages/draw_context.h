// What the drawing of every page shares during one conversion.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/pdf/handles.h"

namespace standins::document {
class Document;
}  // namespace standins::document

namespace standins::layout {
class DocumentLayout;
}  // namespace standins::layout

namespace standins::engine {

class FontCatalog;
class ImageStore;
class LinkIndex;
class OpacityStates;
class ParagraphChain;
class PdfObjects;
class ShapeIndex;
class StructureWriter;

/// The PDF page that shows each laid-out page; none for a page outside the converted range.
struct PageMap {
  std::vector<pdf::Page> pages;
  /// The PDF page of a laid-out page, or none.
  pdf::Page PdfPageOf(int32_t layoutPage) const {
    return layoutPage >= 0 && layoutPage < static_cast<int32_t>(pages.size()) ? pages[layoutPage]
                                                                              : pdf::Page();
  }
};

/// Whose pages are drawn: the engine's output, or a printer's print of the same layout, which
/// puts the pagination before the body and prints a marker character by character in its
/// colour.
enum class DrawingMode : uint8_t { Engine, Printer };

/// The services and options of a conversion.
struct DrawContext {
  document::Document& model;
  layout::DocumentLayout& layout;
  const PdfObjects& objects;
  FontCatalog& fonts;
  ImageStore& images;
  const StructureWriter& structure;
  const LinkIndex& links;
  const ShapeIndex& shapes;
  const PageMap& pageMap;
  ParagraphChain& paragraphs;
  OpacityStates& opacities;
  DrawingMode mode = DrawingMode::Engine;
  /// Whether fills may fade through soft masks. PDF/A-1 allows none, and the flattening of its
  /// pages keeps only constant opacities.
  bool softMasks = true;
};

}  // namespace standins::engine
