// ParagraphInlines: what a paragraph owns and lists of the inline elements inside it.
//
// Most paragraphs have no link, character style, outline, comment, drop cap, built span or inline
// object, so a paragraph makes this block only when the first of them comes; the many paragraphs
// of a long document then carry a pointer instead of ten empty lists and the run cursors each.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace vlmx {

class CHyperlink;
class CCharStyle;
class COutline;
class CDropCap;
class CSpan;
class CComment;
class CStructElem;

/// The slots of the run cursors, one per run code that walks a list of the paragraph.
namespace run_cursor {
inline constexpr size_t LinkH = 0;
inline constexpr size_t CharStyle = 1;
inline constexpr size_t Comment = 2;
inline constexpr size_t Outline = 3;
inline constexpr size_t LinkF = 4;
inline constexpr size_t LinkD = 5;
inline constexpr size_t LinkX = 6;
inline constexpr size_t Count = 7;
}  // namespace run_cursor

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
  /// Inline media and 3-D objects; not owned.
  std::vector<CStructElem*> inlineObjects;
  /// Where the run codes stand in the lists above, by run_cursor slot; own nothing.
  std::array<CSpan*, run_cursor::Count> runCursors{};
};

}  // namespace vlmx
