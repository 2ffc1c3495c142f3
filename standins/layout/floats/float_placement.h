// Where a floating object lands on its page, and how lines keep clear of it.
#pragma once

#include <vector>

#include "standins/layout/floats/float_object.h"
#include "standins/layout/input/section_input.h"
#include "standins/layout/lines/line_frame.h"
#include "standins/layout/pages/page.h"
#include "standins/layout/paragraphs/paragraph_layout.h"

namespace standins::layout {

/// The areas that a floating object's position refers to.
struct FloatReference {
  const PageGeometry* page = nullptr;
  double columnX = 0;
  double columnWidth = 0;
  double paragraphTop = 0;  ///< On the page.
};

/// The frame of `object` on its page, kept inside the page.
Rect PlaceFloat(const FloatObject& object, const FloatReference& reference);

/// The area, with its distance around it, that text keeps clear of; none for objects in front of
/// or behind the text.
struct Exclusion {
  Rect area;
  bool fullWidth = false;  ///< Top and bottom wrap: no text beside it.
};

/// The exclusion of a placed object, or none.
std::vector<Exclusion> ExclusionsOf(const FloatObject& object, const Rect& frame);

/// Narrows the lines of a paragraph whose box lies at (`boxX`, `top`) on a page with `exclusions`.
class ExclusionFrames : public LineFrameSource {
 public:
  ExclusionFrames(const std::vector<Exclusion>& exclusions, double boxX, double boxWidth, double top)
      : exclusions_(exclusions), boxX_(boxX), boxWidth_(boxWidth), top_(top) {}

  LineFrame FrameAt(double top, double height, const LineFrame& normal) const override;
  /// Whether any exclusion lies across [top, top + height) of the page.
  static bool AnyAcross(const std::vector<Exclusion>& exclusions, double top, double height);

 private:
  const std::vector<Exclusion>& exclusions_;
  double boxX_;
  double boxWidth_;
  double top_;
};

}  // namespace standins::layout
