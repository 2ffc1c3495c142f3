// CShape and its forms: the element of a drawing object with its box, alternative text, link,
// and the media records of an embedded media or 3-D object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "module/marking/transparency_record.h"
#include "module/structmodel/other_story.h"
#include "module/structmodel/shape_link.h"
#include "platform/com/ptr.h"
#include "platform/com/unknown.h"

namespace vlmx {

class C3DData;
class CRichMediaData;
class CParagraph;

/// The slots of CShape::m_mediaTexts: the files a rich-media annotation plays.
namespace media_text {
inline constexpr size_t Poster = 0;  ///< The player control's base address: its poster picture.
inline constexpr size_t Player = 1;  ///< The SWF player file.
inline constexpr size_t Media = 2;   ///< The clip the player plays; empty when the player is the clip.
inline constexpr size_t Skin = 3;    ///< The player's control-bar skin; may be empty.
inline constexpr size_t Count = 4;
}  // namespace media_text

/// A drawing object; only its two forms below are made.
class CShape : public COtherStory {
 public:
  ~CShape() override;

  /// Makes the Link annotation of the shape's hyperlink over its box on the page (of height H
  /// points) with its action, when the settings ask for such links; stored in m_link.
  void CreateLinkAnnotation(pdf::Page page, float pageHeight);

  /// Left, top, right, bottom in points; every creator sets it (see the layout attributes for
  /// the two senses of top and bottom).
  float m_box[4];
  std::u16string m_wideText;  ///< Filled by the media pass.
  std::u16string m_altText;   ///< The alternative text.
  CShapeLink m_link;          ///< The shape's hyperlink, when it has one.
  std::unique_ptr<C3DData> m_3dData;
  com::Ptr<com::IUnknown> m_3dControl;
  std::unique_ptr<CRichMediaData> m_richMedia;
  CShape* m_nextShape = nullptr;                   ///< The next shape of the same page; not owned.
  uint8_t m_richMediaFlag = 0;                     ///< A media annotation replaces the printed content.
  uint8_t m_deletePoster = 0;                      ///< The poster file goes once the annotation is written.
  std::u16string m_mediaTexts[media_text::Count];  ///< Indexed by media_text; the poster is a temporary file.
  uint8_t m_pending = 1;                           ///< Cleared once the shape's content is placed.
  /// The print route's page tagging: the page's text object whose runs the shape receives now,
  /// and the text object (inside the shape's "P" container) that collects them.
  pdf::ContentObject m_sourceText;
  pdf::ContentObject m_text;
  uint8_t m_empty = 1;  ///< Cleared once a run of the page was placed in the shape.

 protected:
  /// No parent; the subclass names the element.
  CShape();
  /// Sets the element's type, with /Type /StructElem under PDF/A.
  void NameElement(const char* type);
};

/// An object in the line of text: "InlineShape".
class CInlineShape : public CShape {
 public:
  CInlineShape();
};

/// A floating object or text box: "Shape" ("TextBox" once its text is built).
class CNonInlineShape : public CShape {
 public:
  CNonInlineShape();

  uint8_t m_isTextBox = 0;
  uint8_t m_taggingPassFlag = 0;
  double m_width = 0.0;                     ///< Points.
  double m_height = 0.0;                    ///< Points.
  CParagraph* m_anchorParagraph = nullptr;  ///< Not owned; null until resolved.
  int32_t m_leftMarginOffset = 0;           ///< 16.16, subtracted from the start indent.
  int32_t m_rightMarginOffset = 0;          ///< 16.16, subtracted from the end indent.
  float m_pageHeight = 792.0f;              ///< Points; a US Letter page until the acquisition sets it.
  float m_pageWidth = 612.0f;
};

/// The marker the marking puts before a floating shape's own alternative text.
inline constexpr std::u16string_view kShapeAltTextMarker = kTransparencyMarkerText;

/// The alternative text a shape's element describes itself with: the shape's own (for a
/// canvas without one, its first item's that has one), without the marking's marker.
std::u16string ShapeAltText(const word::Shape& shape);

/// Writes ShapeAltText as the element's alternate description; nothing for an empty text.
void SetShapeAltText(CStructElem& object, const word::Shape& shape);

}  // namespace vlmx
