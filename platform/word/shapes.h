// Floating shapes, inline shapes, frames and the formats they share.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/dispatch_client.h"
#include "platform/word/constants.h"
#include "platform/word/forward.h"

namespace word {

/// The floating shapes of the main story (or a header), in a stable order; groups count once.
class Shapes : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::Shape Item(int32_t index) const;
};

/// One floating shape. Lengths are in points.
class Shape : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  MsoShapeType Type() const { return Get<MsoShapeType>(u"Type"); }
  std::u16string Name() const { return Get<std::u16string>(u"Name"); }
  std::u16string AlternativeText() const { return Get<std::u16string>(u"AlternativeText"); }
  void SetAlternativeText(std::u16string_view text) const { Put(u"AlternativeText", text); }
  std::u16string Title() const { return Get<std::u16string>(u"Title"); }
  double Left() const { return Get<double>(u"Left"); }
  double Top() const { return Get<double>(u"Top"); }
  double Width() const { return Get<double>(u"Width"); }
  double Height() const { return Get<double>(u"Height"); }
  double Rotation() const { return Get<double>(u"Rotation"); }
  int32_t ZOrderPosition() const { return Get<int32_t>(u"ZOrderPosition"); }
  int32_t RelativeHorizontalPosition() const { return Get<int32_t>(u"RelativeHorizontalPosition"); }
  int32_t RelativeVerticalPosition() const { return Get<int32_t>(u"RelativeVerticalPosition"); }
  /// The paragraph the shape is anchored to.
  word::Range Anchor() const;
  word::GroupShapes GroupItems() const;
  word::TextFrame TextFrame() const;
  word::FillFormat Fill() const;
  word::LineFormat Line() const;
  word::ShadowFormat Shadow() const;
  word::ThreeDFormat ThreeD() const;
  word::ReflectionFormat Reflection() const;
  word::GlowFormat Glow() const;
  word::SoftEdgeFormat SoftEdge() const;
  /// The newer face of the shape's text, with the same margins.
  word::TextFrame2 TextFrame2() const;
  word::WrapFormat WrapFormat() const;
  /// The embedded object; null for a plain shape.
  word::OLEFormat OLEFormat() const;
  word::LinkFormat LinkFormat() const;
  word::TextEffectFormat TextEffect() const;
  word::Hyperlink Hyperlink() const;
  void Select() const { Call(u"Select"); }
  /// Removes the shape, as one undo step.
  void Delete() const { Call(u"Delete"); }
};

/// The shapes of a span or a selection; an empty one counts 0.
class ShapeRange : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  double Height() const { return Get<double>(u"Height"); }
  word::Shape Item(int32_t index) const;
};

/// The members of a group.
class GroupShapes : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::Shape Item(int32_t index) const;
};

/// The inline shapes of the main story or a span, in text order.
class InlineShapes : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::InlineShape Item(int32_t index) const;
};

/// One inline shape; it takes one position of the text.
class InlineShape : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  WdInlineShapeType Type() const { return Get<WdInlineShapeType>(u"Type"); }
  std::u16string AlternativeText() const { return Get<std::u16string>(u"AlternativeText"); }
  void SetAlternativeText(std::u16string_view text) const { Put(u"AlternativeText", text); }
  std::u16string Title() const { return Get<std::u16string>(u"Title"); }
  double Width() const { return Get<double>(u"Width"); }
  double Height() const { return Get<double>(u"Height"); }
  word::Range Range() const;
  word::FillFormat Fill() const;
  word::OLEFormat OLEFormat() const;
  /// The link of a linked OLE object or picture.
  word::LinkFormat LinkFormat() const;
  word::Hyperlink Hyperlink() const;
  /// The field that shows the shape (INCLUDEPICTURE, say); null for a shape of its own.
  word::Field Field() const;
  void Select() const { Call(u"Select"); }
  /// Removes the shape, as one undo step.
  void Delete() const { Call(u"Delete"); }
};

/// The text of a shape.
class TextFrame : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  bool HasText() const { return Get<int32_t>(u"HasText") != 0; }
  WdTextOrientation Orientation() const { return Get<WdTextOrientation>(u"Orientation"); }
  word::Range TextRange() const;
  /// The shape that owns the frame.
  word::Shape Parent() const;
  word::Range ContainingRange() const;
  /// The linked text frames; null when the frame is not linked.
  word::TextFrame Next() const;
  word::TextFrame Previous() const;
  /// The inner margins of the text, in points.
  double MarginLeft() const { return Get<double>(u"MarginLeft"); }
  double MarginTop() const { return Get<double>(u"MarginTop"); }
  double MarginRight() const { return Get<double>(u"MarginRight"); }
  double MarginBottom() const { return Get<double>(u"MarginBottom"); }
};

/// The newer face of a shape's text: whether it has any, and its margins.
class TextFrame2 : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  bool HasText() const { return Get<int32_t>(u"HasText") != 0; }
  double MarginLeft() const { return Get<double>(u"MarginLeft"); }
  double MarginTop() const { return Get<double>(u"MarginTop"); }
  double MarginRight() const { return Get<double>(u"MarginRight"); }
  double MarginBottom() const { return Get<double>(u"MarginBottom"); }
};

/// Whether a shape casts a shadow.
class ShadowFormat : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Visible() const { return Get<int32_t>(u"Visible"); }
  double Transparency() const { return Get<double>(u"Transparency"); }
  void SetTransparency(double transparency) const { Put(u"Transparency", transparency); }
};

/// Whether a shape is drawn in three dimensions.
class ThreeDFormat : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Visible() const { return Get<int32_t>(u"Visible"); }
};

/// A shape's reflection; Type 0 for none.
class ReflectionFormat : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Type() const { return Get<int32_t>(u"Type"); }
};

/// The glow around a shape; Radius 0 for none.
class GlowFormat : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  double Radius() const { return Get<double>(u"Radius"); }
};

/// The soft edge of a shape; Radius 0 for none.
class SoftEdgeFormat : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  double Radius() const { return Get<double>(u"Radius"); }
};

/// A colour of a fill or line.
class ColorFormat : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t RGB() const { return Get<int32_t>(u"RGB"); }
  void SetRGB(int32_t rgb) const { Put(u"RGB", rgb); }
};

/// The fill of a shape.
class FillFormat : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Visible() const { return Get<int32_t>(u"Visible"); }
  MsoFillType Type() const { return Get<MsoFillType>(u"Type"); }
  double Transparency() const { return Get<double>(u"Transparency"); }
  void SetTransparency(double transparency) const { Put(u"Transparency", transparency); }
  /// Makes the fill a visible solid colour.
  void Solid() const { Call(u"Solid"); }
  word::ColorFormat ForeColor() const;
};

/// The outline of a shape.
class LineFormat : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Visible() const { return Get<int32_t>(u"Visible"); }
  double Weight() const { return Get<double>(u"Weight"); }
  int32_t DashStyle() const { return Get<int32_t>(u"DashStyle"); }
  /// MsoLineStyle: 1 single, 2 and up double or triple lines.
  int32_t Style() const { return Get<int32_t>(u"Style"); }
  double Transparency() const { return Get<double>(u"Transparency"); }
  void SetVisible(int32_t visible) const { Put(u"Visible", visible); }
  void SetTransparency(double transparency) const { Put(u"Transparency", transparency); }
  void SetWeight(double weight) const { Put(u"Weight", weight); }
  word::ColorFormat ForeColor() const;
  /// The second colour of a patterned line.
  word::ColorFormat BackColor() const;
};

/// How text flows around a shape.
class WrapFormat : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  WdWrapType Type() const { return Get<WdWrapType>(u"Type"); }
  void SetType(WdWrapType type) const { Put(u"Type", type); }
};

/// An embedded object.
class OLEFormat : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  std::u16string ProgID() const { return Get<std::u16string>(u"ProgID"); }
  std::u16string ClassType() const { return Get<std::u16string>(u"ClassType"); }
  bool DisplayAsIcon() const { return Get<bool>(u"DisplayAsIcon"); }
  /// The embedded object itself (a control's own interface is asked of it).
  com::Ptr<com::IDispatch> Object() const { return Get<com::Ptr<com::IDispatch>>(u"Object"); }
};

/// The source of a linked picture.
class LinkFormat : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  std::u16string SourceFullName() const { return Get<std::u16string>(u"SourceFullName"); }
};

/// The text of WordArt and watermarks.
class TextEffectFormat : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  std::u16string Text() const { return Get<std::u16string>(u"Text"); }
};

/// The frames of a document or span (paragraphs set in a frame).
class Frames : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::Frame Item(int32_t index) const;
};

/// One frame.
class Frame : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  word::Range Range() const;
  /// Removes the frame (the text stays), as one undo step.
  void Delete() const { Call(u"Delete"); }
};

}  // namespace word
