/*
 * Turns the drawing objects of Word's object model into typed wrappers: each method makes one call
 * by member name and wraps the object that comes back. Callers go from a collection through Item
 * to a shape, and from there to a format and its colour. The classes add no fields, so nothing is
 * cached and a repeated call asks Word again. The word:: prefix on return types is needed because
 * a method such as Fill or TextFrame may share its type's name and hide it inside the class.
 */
#include "platform/word/shapes.h"

#include "platform/word/all.h"

namespace word {

// Word counts from 1 and renumbers after a delete: with three shapes, deleting item 1 makes the
// old item 2 the new item 1. Loops that delete should run from Count down to 1.
word::Shape Shapes::Item(int32_t index) const { return Call<word::Shape>(u"Item", index); }
word::Range Shape::Anchor() const { return Get<word::Range>(u"Anchor"); }
// Only a group has members; Word raises an error for other shapes, so check Type first.
word::GroupShapes Shape::GroupItems() const { return Get<word::GroupShapes>(u"GroupItems"); }
word::TextFrame Shape::TextFrame() const { return Get<word::TextFrame>(u"TextFrame"); }
word::ShadowFormat Shape::Shadow() const { return Get<word::ShadowFormat>(u"Shadow"); }
word::ThreeDFormat Shape::ThreeD() const { return Get<word::ThreeDFormat>(u"ThreeD"); }
word::ReflectionFormat Shape::Reflection() const { return Get<word::ReflectionFormat>(u"Reflection"); }
word::GlowFormat Shape::Glow() const { return Get<word::GlowFormat>(u"Glow"); }
word::SoftEdgeFormat Shape::SoftEdge() const { return Get<word::SoftEdgeFormat>(u"SoftEdge"); }
word::TextFrame2 Shape::TextFrame2() const { return Get<word::TextFrame2>(u"TextFrame2"); }
word::FillFormat Shape::Fill() const { return Get<word::FillFormat>(u"Fill"); }
word::LineFormat Shape::Line() const { return Get<word::LineFormat>(u"Line"); }
word::WrapFormat Shape::WrapFormat() const { return Get<word::WrapFormat>(u"WrapFormat"); }
word::OLEFormat Shape::OLEFormat() const { return Get<word::OLEFormat>(u"OLEFormat"); }
word::LinkFormat Shape::LinkFormat() const { return Get<word::LinkFormat>(u"LinkFormat"); }
word::TextEffectFormat Shape::TextEffect() const { return Get<word::TextEffectFormat>(u"TextEffect"); }
word::Hyperlink Shape::Hyperlink() const { return Get<word::Hyperlink>(u"Hyperlink"); }
word::Shape ShapeRange::Item(int32_t index) const { return Call<word::Shape>(u"Item", index); }
word::Shape GroupShapes::Item(int32_t index) const { return Call<word::Shape>(u"Item", index); }
word::InlineShape InlineShapes::Item(int32_t index) const { return Call<word::InlineShape>(u"Item", index); }
word::Range InlineShape::Range() const { return Call<word::Range>(u"Range"); }
word::FillFormat InlineShape::Fill() const { return Get<word::FillFormat>(u"Fill"); }
word::OLEFormat InlineShape::OLEFormat() const { return Get<word::OLEFormat>(u"OLEFormat"); }
word::LinkFormat InlineShape::LinkFormat() const { return Get<word::LinkFormat>(u"LinkFormat"); }
word::Hyperlink InlineShape::Hyperlink() const { return Get<word::Hyperlink>(u"Hyperlink"); }
word::Field InlineShape::Field() const { return Get<word::Field>(u"Field"); }
word::Range TextFrame::TextRange() const { return Get<word::Range>(u"TextRange"); }
word::Shape TextFrame::Parent() const { return Get<word::Shape>(u"Parent"); }
// Covers the whole story that flows through a chain of linked frames, where TextRange covers this
// frame's part.
word::Range TextFrame::ContainingRange() const { return Get<word::Range>(u"ContainingRange"); }
word::TextFrame TextFrame::Next() const { return Call<word::TextFrame>(u"Next"); }
word::TextFrame TextFrame::Previous() const { return Call<word::TextFrame>(u"Previous"); }
// The returned colour is a live object: SetRGB on it repaints the fill. Red is the low byte, so
// 255 is pure red.
word::ColorFormat FillFormat::ForeColor() const { return Get<word::ColorFormat>(u"ForeColor"); }
word::ColorFormat LineFormat::ForeColor() const { return Get<word::ColorFormat>(u"ForeColor"); }
word::ColorFormat LineFormat::BackColor() const { return Get<word::ColorFormat>(u"BackColor"); }
word::Frame Frames::Item(int32_t index) const { return Call<word::Frame>(u"Item", index); }
word::Range Frame::Range() const { return Call<word::Range>(u"Range"); }

}  // namespace word
