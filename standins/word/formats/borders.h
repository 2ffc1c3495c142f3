// Borders, Border and Shading: the lines and fills of paragraphs, tables and cells, as they
// apply when read.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/com/dispatch_object.h"
#include "standins/document/model/border.h"

namespace standins::word {

/// The borders of a box. Item takes a side: -1 top, -2 left, -3 bottom, -4 right.
class Borders : public com::DispatchObject<Borders> {
 public:
  explicit Borders(document::BorderSet borders) : borders_(std::move(borders)) {}
  static const com::MemberTable& Members();

  /// kTrue when any side draws a line.
  int32_t Enable();
  com::Ptr<com::IDispatch> Item(int32_t side);
  int32_t Count() { return 4; }
  /// The line style shared by the four sides; 0 when none draws a line, wdUndefined when they differ.
  int32_t OutsideLineStyle();
  /// Their shared width in eighths of a point, or wdUndefined.
  int32_t OutsideLineWidth();
  /// Their shared colour, or wdUndefined.
  int32_t OutsideColor();

 private:
  /// The value that all four sides give, wdUndefined when they differ.
  template <typename Read>
  int32_t Shared(Read read) const;

  document::BorderSet borders_;
};

/// One border line.
class Border : public com::DispatchObject<Border> {
 public:
  explicit Border(std::optional<document::Border> border) : border_(std::move(border)) {}
  static const com::MemberTable& Members();

  bool Visible();
  int32_t LineStyle();
  /// In eighths of a point, as Word's WdLineWidth counts.
  int32_t LineWidth();
  int32_t Color();

 private:
  std::optional<document::Border> border_;
};

/// A fill.
class Shading : public com::DispatchObject<Shading> {
 public:
  explicit Shading(std::optional<document::Shading> shading) : shading_(std::move(shading)) {}
  static const com::MemberTable& Members();

  int32_t BackgroundPatternColor();
  int32_t ForegroundPatternColor();
  /// wdTextureNone, wdTextureSolid or the percentage of a pattern in tenths.
  int32_t Texture();

 private:
  std::optional<document::Shading> shading_;
};

}  // namespace standins::word
