// Pictures, shapes, groups, text boxes and other drawn objects, in DrawingML or VML.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "standins/document/model/inline.h"
#include "standins/document/model/raw_xml.h"

namespace standins::document {

class BlockContainer;

enum class ShapeKind : uint8_t { Picture, Shape, Group, TextBox, Chart, Diagram, Canvas, Ole, Other };
enum class ShapeMarkup : uint8_t { DrawingML, Vml };

/// Where a floating object sits: relative to what, and how far or aligned how.
struct ShapePosition {
  std::string horizontalFrom = "column", verticalFrom = "paragraph";  ///< the file's relativeFrom
  std::optional<int64_t> horizontalOffsetEmu, verticalOffsetEmu;
  std::string horizontalAlign, verticalAlign;  ///< "left", "center", ... when aligned instead
  /// A share of the reference area (0.059 for 5.9 %) that places the object in place of the
  /// offset, as wp14:pctPosHOffset and VML's mso-left-percent give it.
  std::optional<double> horizontalPercent, verticalPercent;
};

/// A width or height given as a share of an area of the page (wp14:sizeRelH, mso-width-percent)
/// rather than as a length.
struct RelativeExtent {
  double fraction = 0;          ///< 1 for the whole area
  std::string from = "margin";  ///< "margin", "page", "leftMargin", "topMargin", ...
};

/// How text flows around a floating object.
struct ShapeWrap {
  std::string type = "none";  ///< "none", "square", "tight", "through", "topAndBottom", "inline"
  std::string side;           ///< "bothSides", "left", "right", "largest"
  int64_t distanceTopEmu = 0, distanceBottomEmu = 0, distanceLeftEmu = 0, distanceRightEmu = 0;
};

inline constexpr int64_t kEmuPerPoint = 12700;

/// The link a click on a drawing follows (its `a:hlinkClick`): an address outside the document,
/// a place inside it (a bookmark), or both.
struct ShapeLink {
  std::u16string address;
  std::u16string subAddress;
  std::u16string screenTip;
};

/// A drawn object. Inline ones take one text position, floating ones none.
class Shape : public InlineObject {
 public:
  ShapeKind kind = ShapeKind::Other;
  ShapeMarkup markup = ShapeMarkup::DrawingML;
  bool isInline = true;
  /// The file's id and name; for VML the name is the shape's id ("PowerPlusWaterMarkObject...").
  std::u16string name;
  int64_t id = 0;
  /// The document's own identity for the shape, one that no other shape or member shares: files
  /// repeat their ids (a header's and the body's, pasted copies) and VML shapes carry none.
  int32_t identity = 0;
  std::u16string alternativeText;  ///< descr
  std::u16string title;
  bool hidden = false;
  /// The drawing's click link; none when the file gives it none.
  std::optional<ShapeLink> link;
  int64_t widthEmu = 0, heightEmu = 0;
  /// Where the file sizes the object as a share of the page, that share holds over the lengths.
  std::optional<RelativeExtent> relativeWidth, relativeHeight;
  ShapePosition position;
  ShapeWrap wrap;
  bool behindText = false, allowOverlap = true, layoutInCell = true;
  int64_t zOrder = 0;
  /// Pictures: the image part; empty for a linked picture, whose address is in `linkedTarget`.
  /// Charts: the picture that the document carries in the chart's place, for readers that cannot
  /// draw the chart; empty when it carries none.
  std::string imagePart;
  std::u16string linkedTarget;
  /// Charts: the chart part, whose cached values the chart is drawn from.
  std::string chartPart;
  /// Watermarks and WordArt: the text of a VML text path.
  std::u16string textPath;
  /// Text boxes: the content, a segment of the text-box story. Linked boxes share the content of
  /// the first box of their chain, whose text flows on from one box into the next.
  BlockContainer* textBox = nullptr;
  Shape* previousLinked = nullptr;
  Shape* nextLinked = nullptr;
  /// Groups and canvases: their members (not in Document's shape lists).
  std::vector<std::unique_ptr<Shape>> members;
  Shape* group = nullptr;
  /// The element as read (w:drawing, w:pict, w:object); saving writes it back with any edits above.
  RawXml source;
  bool alternativeTextChanged = false;

  Paragraph* home = nullptr;
  void Rehome(InlineKind kind, Paragraph* paragraph) override;
};

/// The bytes of an embedded image.
struct ImageData {
  std::string contentType;
  std::string bytes;
};

}  // namespace standins::document
