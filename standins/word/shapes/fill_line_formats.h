// FillFormat, LineFormat and ColorFormat: a shape's fill and outline as its element states them.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/com/dispatch_object.h"
#include "standins/word/core/document_bound.h"
#include "standins/word/shapes/shape_appearance.h"

namespace standins::document {
class Shape;
}

namespace standins::word {

/// A colour of a fill or line (red in the low byte).
class ColorFormat : public com::DispatchObject<ColorFormat> {
 public:
  explicit ColorFormat(int32_t rgb) : rgb_(rgb) {}
  static const com::MemberTable& Members();
  int32_t RGB() { return rgb_; }

 private:
  int32_t rgb_;
};

/// The fill of a shape; read each time from the shape's element.
class FillFormat : public com::DispatchObject<FillFormat>, public DocumentBound {
 public:
  FillFormat(std::shared_ptr<DocumentState> document, const document::Shape& shape);
  static const com::MemberTable& Members();
  int32_t Visible();
  int32_t Type();
  double Transparency();
  com::Ptr<com::IDispatch> ForeColor();

 private:
  ShapeFill Read() const;
  const document::Shape& shape_;
};

/// The outline of a shape; writing `Visible` or `Transparency` rewrites the shape's line.
class LineFormat : public com::DispatchObject<LineFormat>, public DocumentBound {
 public:
  LineFormat(std::shared_ptr<DocumentState> document, document::Shape& shape);
  static const com::MemberTable& Members();
  int32_t Visible();
  void SetVisible(int32_t visible);
  double Weight();
  int32_t DashStyle();
  int32_t Style();
  double Transparency();
  void SetTransparency(double transparency);
  com::Ptr<com::IDispatch> ForeColor();

 private:
  ShapeLine Read() const;
  void Write(const ShapeLine& line);
  document::Shape& shape_;
};

}  // namespace standins::word
