// CHyperlink and its note and cross-reference forms: "Link" elements that collect the rectangles
// of their text, one per line, for the annotation writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "module/structmodel/span.h"

namespace vlmx {

/// What a link leads to, as its creators set it.
namespace link_kind {
inline constexpr int32_t Hyperlink = 1;
inline constexpr int32_t FootnoteReference = 2;
inline constexpr int32_t EndnoteReference = 3;
inline constexpr int32_t CrossReference = 4;
inline constexpr int32_t FieldLink = 5;
}  // namespace link_kind

/// A rectangle of a link's text in PDF user space; top lies above bottom.
struct LinkRect {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  friend bool operator==(const LinkRect&, const LinkRect&) = default;
};

/// The page position and size of a link's Word range, as the range geometry gives them.
struct LinkGeometry {
  float values[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

/// A "Link" element. The marking makes its link records without an element (create false), the
/// paragraph's link operations with one.
class CHyperlink : public CSpan {
 public:
  explicit CHyperlink(bool create);

  /// Merges a run's rectangle into the last one when it continues its line (or column, when
  /// page rotation and text direction differ), else appends it.
  void AddRect(const pdf::FixedQuad& quad) override;

  uint8_t m_isExternal = 0;                   ///< 1: leads outside the document (action from the target).
  uint8_t m_hasFragment = 0;                  ///< The target carries a location after "#".
  uint8_t m_isNamedTarget = 0;                ///< The destination is found through the target name.
  std::u16string m_targetText;                ///< The link's target.
  int32_t m_destinationPage = -1;             ///< 0-based page the link leads to; -1 until known.
  int32_t m_paragraphIndex = -1;              ///< 0-based paragraph of the marker in its story.
  int32_t m_storyType = 0;                    ///< Word story type of that paragraph.
  uint8_t m_isVertical = 0;                   ///< The link's text runs vertically.
  std::u16string m_secondText;                ///< Set by the marking from the Word hyperlink.
  std::u16string m_shownText;                 ///< The text of the runs the page tagging placed in it.
  int32_t m_linkKind = link_kind::Hyperlink;  ///< One of link_kind.
  LinkGeometry m_geometry;                    ///< Geometry of the link's Word range.
  std::vector<LinkRect> m_rects;              ///< One per line of text; emptied by the annotation writer.
};

/// A link to a footnote or endnote.
class CFootnoteEndnoteLink : public CHyperlink {
 public:
  using CHyperlink::CHyperlink;
  /// Paragraph number of the note reference; -1 (no element) until the marking sets it.
  int32_t m_paragraphNumber = -1;
};

/// A link made from a cross-reference field.
class CXRefLink : public CHyperlink {
 public:
  using CHyperlink::CHyperlink;
  /// Paragraph number of the field; -1 (no element) until the marking sets it.
  int32_t m_paragraphNumber = -1;
};

/// The rectangle list after one more run: how CHyperlink::AddRect merges. `alongLines` is true
/// when page rotation and text direction agree; note references allow more bottom difference.
void MergeLinkRect(std::vector<LinkRect>& rects, const LinkRect& next, int32_t linkKind, bool alongLines);

}  // namespace vlmx
