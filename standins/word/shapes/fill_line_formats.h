// FillFormat, LineFormat and ColorFormat: a shape's fill and outline as its element states them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/com/dispatch_object.h"
#include "standins/word/core/document_bound.h"
#include "standins/word/shapes/shape_appearance.h"

namespace standins::document {
class Shape;
}

namespace standins::word {

/// A colour of a fill or line (red in the low byte); writing it goes to the owner's element.
class ColorFormat : public com::DispatchObject<ColorFormat> {
 public:
  using Writer = std::function<void(int32_t)>;
  ColorFormat(int32_t rgb, Writer write) : rgb_(rgb), write_(std::move(write)) {}
  static const com::MemberTable& Members();
  int32_t RGB() { return rgb_; }
  void SetRGB(int32_t rgb);

 private:
  int32_t rgb_;
  Writer write_;
};

/// The fill of a shape; read each time from the shape's element.
class FillFormat : public com::DispatchObject<FillFormat>, public DocumentBound {
 public:
  FillFormat(std::shared_ptr<DocumentState> document, document::Shape& shape);
  static const com::MemberTable& Members();
  int32_t Visible();
  int32_t Type();
  double Transparency();
  void SetTransparency(double transparency);
  /// A visible solid fill in the colour it has.
  void Solid();
  com::Ptr<com::IDispatch> ForeColor();

 private:
  ShapeFill Read() const;
  void Write(const ShapeFill& fill);
  document::Shape& shape_;
};

/// The outline of a shape; writing `Visible` or `Transparency` rewrites the shape's line.
class LineFormat : public com::DispatchObject<LineFormat>, public DocumentBound {
 public:
  LineFormat(std::shared_ptr<DocumentState> document, document::Shape& shape);
  static const com::MemberTable& Members();
  int32_t Visible();
  void SetVisible(int32_t visible);
  double Weight();
  void SetWeight(double weight);
  int32_t DashStyle();
  int32_t Style();
  double Transparency();
  void SetTransparency(double transparency);
  com::Ptr<com::IDispatch> ForeColor();
  /// The second colour of a patterned line; a solid line shows only its fore colour, so it reads
  /// as that colour and writes go nowhere.
  com::Ptr<com::IDispatch> BackColor();

 private:
  ShapeLine Read() const;
  void Write(const ShapeLine& line);
  document::Shape& shape_;
};

}  // namespace standins::word
