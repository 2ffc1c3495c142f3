/*
 * Supplies the shared empty block that reads fall back on, and the special members that need
 * complete element types.
 */
#include "module/structmodel/paragraph_inlines.h"

#include "module/structmodel/char_style_span.h"
#include "module/structmodel/comment_span.h"
#include "module/structmodel/drop_cap.h"
#include "module/structmodel/hyperlink.h"
#include "module/structmodel/outline_span.h"

namespace vlmx {

ParagraphInlines::ParagraphInlines() = default;
// Deleting through unique_ptr needs complete types, which the header only forward-declares.
ParagraphInlines::~ParagraphInlines() = default;

const ParagraphInlines& ParagraphInlines::None() {
  static const ParagraphInlines none;
  return none;
}

}  // namespace vlmx
