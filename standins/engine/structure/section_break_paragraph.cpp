#include "standins/engine/structure/section_break_paragraph.h"

#include "standins/document/model/paragraph.h"

namespace standins::engine {
namespace {

/// Word counts a section-break paragraph of up to this many characters, its mark included, as
/// holding only the break.
constexpr int32_t kSectionBreakParagraphLength = 2;

}  // namespace

bool IsSectionBreakParagraph(const document::Paragraph& paragraph) {
  return paragraph.mark == document::ParagraphMark::Section &&
         paragraph.Length() <= kSectionBreakParagraphLength;
}

}  // namespace standins::engine
