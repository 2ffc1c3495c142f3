// ParagraphInlines: what a paragraph owns and lists of the inline elements inside it.
//
// Most paragraphs have no link, character style, outline, comment, drop cap or built span, so
// a paragraph makes this block only when the first of them comes; the many paragraphs of a long
// document then carry a pointer instead of nine empty lists each.
#pragma once

#include <memory>
#include <vector>

namespace vlmx {

class CHyperlink;
class CCharStyle;
class COutline;
class CDropCap;
class CSpan;
class CComment;

struct ParagraphInlines {
  ParagraphInlines();
  ~ParagraphInlines();
  ParagraphInlines(const ParagraphInlines&) = delete;
  ParagraphInlines& operator=(const ParagraphInlines&) = delete;

  /// The block of a paragraph that has none: empty lists and no drop cap.
  static const ParagraphInlines& None();

  std::vector<std::unique_ptr<CHyperlink>> links;
  std::vector<std::unique_ptr<CCharStyle>> charStyles;
  std::vector<std::unique_ptr<COutline>> outlines;
  std::unique_ptr<CDropCap> dropCap;
  std::vector<std::unique_ptr<CSpan>> builtSpans;
  // The lists as the paragraph and the list-item splitter see them: own entries first, then
  // those handed over by another paragraph.
  std::vector<CHyperlink*> linkRefs;
  std::vector<COutline*> outlineRefs;
  std::vector<CCharStyle*> charStyleRefs;
  std::vector<CComment*> comments;
};

}  // namespace vlmx
