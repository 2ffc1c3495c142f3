// Shapes, Shape, ShapeRange, GroupShapes, InlineShapes and InlineShape, with their formats.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/com/dispatch_object.h"
#include "standins/word/core/document_bound.h"

namespace standins::document {
class Shape;
class Story;
}  // namespace standins::document

namespace standins::word {

struct ShapeEffects;

/// Some floating shapes (Shapes, ShapeRange, GroupShapes: the same collection here).
class Shapes : public com::DispatchObject<Shapes>, public DocumentBound {
 public:
  Shapes(std::shared_ptr<DocumentState> document, std::vector<document::Shape*> shapes);
  static const com::MemberTable& Members();
  int32_t Count();
  com::Ptr<com::IDispatch> Item(int32_t index);
  /// The height of the first shape, in points.
  double Height();

 private:
  std::vector<document::Shape*> shapes_;
};

/// What floating and inline shapes share.
class ShapeFace : public DocumentBound {
 public:
  ShapeFace(std::shared_ptr<DocumentState> document, document::Shape& shape);
  virtual ~ShapeFace() = default;

  int32_t Type();
  int32_t InlineType();
  std::u16string Name();
  std::u16string AlternativeText();
  void SetAlternativeText(const std::u16string& text);
  std::u16string Title();
  double Left();
  double Top();
  double Width();
  double Height();
  /// Sizes an inline shape (points), in the model and in its element.
  void SetWidth(double points);
  void SetHeight(double points);
  /// Whether resizing keeps the proportions (Word's true is -1).
  int32_t LockAspectRatio();
  void SetLockAspectRatio(int32_t locked);
  int32_t ZOrderPosition();
  int32_t RelativeHorizontalPosition();
  int32_t RelativeVerticalPosition();
  com::Ptr<com::IDispatch> Anchor();
  com::Ptr<com::IDispatch> Range();
  com::Ptr<com::IDispatch> GroupItems();
  com::Ptr<com::IDispatch> TextFrame();
  com::Ptr<com::IDispatch> TextFrame2();
  com::Ptr<com::IDispatch> Fill();
  com::Ptr<com::IDispatch> Line();
  com::Ptr<com::IDispatch> Shadow();
  com::Ptr<com::IDispatch> ThreeD();
  com::Ptr<com::IDispatch> Reflection();
  com::Ptr<com::IDispatch> Glow();
  com::Ptr<com::IDispatch> SoftEdge();
  /// Degrees clockwise.
  double Rotation();
  com::Ptr<com::IDispatch> WrapFormat();
  com::Ptr<com::IDispatch> OLEFormat();
  com::Ptr<com::IDispatch> LinkFormat();
  com::Ptr<com::IDispatch> TextEffect();
  com::Ptr<com::IDispatch> Hyperlink();
  /// The field that shows an inline shape: none is modelled, so null.
  com::Ptr<com::IDispatch> Field();
  void Select();
  /// Removes the shape as one undo step.
  void Delete();

 protected:
  document::Shape& Live() const;
  ShapeEffects Effects() const;

 private:
  document::Shape& shape_;
};

/// One floating shape.
class Shape : public com::DispatchObject<Shape>, public ShapeFace {
 public:
  using ShapeFace::ShapeFace;
  static const com::MemberTable& Members();
};

/// One inline shape.
class InlineShape : public com::DispatchObject<InlineShape>, public ShapeFace {
 public:
  using ShapeFace::ShapeFace;
  static const com::MemberTable& Members();
};

/// Inline shapes.
class InlineShapes : public com::DispatchObject<InlineShapes>, public DocumentBound {
 public:
  /// New shapes go into `story` at `insertAt` (the start of the span the collection is of).
  InlineShapes(std::shared_ptr<DocumentState> document, std::vector<document::Shape*> shapes,
               document::Story* story = nullptr, int32_t insertAt = 0);
  static const com::MemberTable& Members();
  int32_t Count();
  com::Ptr<com::IDispatch> Item(int32_t index);
  /// Embeds an object of a class: only the installed controls can be made, and not as links.
  com::Ptr<com::IDispatch> AddOLEObject(
      std::optional<std::u16string> classType, std::optional<std::u16string> fileName,
      std::optional<int32_t> linkToFile, std::optional<int32_t> displayAsIcon,
      std::optional<std::u16string> iconFileName, std::optional<int32_t> iconIndex,
      std::optional<std::u16string> iconLabel, std::optional<com::Ptr<com::IDispatch>> range);
  /// Puts a control of a class at the collection's place (the range is not supported).
  com::Ptr<com::IDispatch> AddOLEControl(std::u16string classType,
                                         std::optional<com::Ptr<com::IDispatch>> range);

 private:
  com::Ptr<com::IDispatch> InsertControl(std::u16string_view classType);

  std::vector<document::Shape*> shapes_;
  document::Story* story_;
  int32_t insertAt_;
};

/// The floating shapes of a story (the main story's for Document.Shapes), in a stable order.
com::Ptr<com::IDispatch> NewShapes(const std::shared_ptr<DocumentState>& document,
                                   const document::Story& story);
/// The floating shapes anchored in [start, end) of a story.
com::Ptr<com::IDispatch> NewShapeRange(const std::shared_ptr<DocumentState>& document,
                                       const document::Story& story, int32_t start, int32_t end);
/// The inline shapes of [start, end) of a story.
com::Ptr<com::IDispatch> NewInlineShapes(const std::shared_ptr<DocumentState>& document,
                                         document::Story& story, int32_t start, int32_t end);
/// The WdInlineShapeType of a shape in line with text.
int32_t InlineShapeTypeOf(const document::Shape& shape);
/// Where an inline shape stands, or the anchor paragraph's start for a floating one; -1 once gone.
int32_t ShapePosition(const document::Shape& shape);

}  // namespace standins::word
