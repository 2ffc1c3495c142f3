/*
 * Deals with a gradient's opacities in one of two ways: as a soft mask set through a graphics
 * state, or mixed into the stop colours so that no mask is needed. The mask lines up with the
 * colours when both are built from the same gradient and frame.
 */
#include "standins/engine/figures/gradient_mask.h"

#include <algorithm>

#include "standins/engine/host/pdf_objects.h"

namespace standins::engine {
namespace {

// Names the shading both in the form's resources and in its content, which must agree.
constexpr char kMaskShading[] = "Sh1";

/// A transparency group in grey that paints the opacities' shading across the frame.
pdf::Object OpacityForm(const PdfObjects& objects, const GradientPaint& gradient, const PdfBox& frame) {
  const pdf::Object group = objects.Dictionary();
  objects.Put(group, "Type", objects.Name("Group"));
  objects.Put(group, "S", objects.Name("Transparency"));
  objects.Put(group, "CS", objects.Name("DeviceGray"));
  const pdf::Object shadings = objects.Dictionary();
  objects.Put(shadings, kMaskShading, GradientShading(objects, gradient, frame, GradientChannel::Opacity));
  const pdf::Object resources = objects.Dictionary();
  objects.Put(resources, "Shading", shadings);
  const pdf::Object form = objects.Dictionary();
  objects.Put(form, "Type", objects.Name("XObject"));
  objects.Put(form, "Subtype", objects.Name("Form"));
  // BBox takes corners, not a size: a frame of 100 by 50 at (10, 20) gives 10 20 110 70. It also
  // bounds sh, which paints the whole clip area.
  objects.Put(form, "BBox",
              objects.Numbers({frame.x, frame.y, frame.x + frame.width, frame.y + frame.height}));
  objects.Put(form, "Group", group);
  objects.Put(form, "Resources", resources);
  return objects.Stream(std::string("/") + kMaskShading + " sh\n", form, "FlateDecode");
}

}  // namespace

pdf::Object GradientOpacityState(const PdfObjects& objects, const GradientPaint& gradient,
                                 const PdfBox& frame) {
  const pdf::Object mask = objects.Dictionary();
  objects.Put(mask, "Type", objects.Name("Mask"));
  objects.Put(mask, "S", objects.Name("Luminosity"));
  objects.Put(mask, "G", OpacityForm(objects, gradient, frame));
  const pdf::Object state = objects.Dictionary(true);
  objects.Put(state, "Type", objects.Name("ExtGState"));
  // Stays in force until the graphics state is restored or another SMask is set.
  objects.Put(state, "SMask", mask);
  return state;
}

GradientPaint OpaqueOverPaper(GradientPaint gradient) {
  for (GradientPaint::Stop& stop : gradient.stops) {
    const double shown = std::clamp(stop.opacity, 0.0, 1.0);
    // White is 1 in each channel, so 0.2 at opacity 0.25 becomes 0.05 + 0.75 = 0.8.
    const auto blend = [&](double channel) { return channel * shown + (1 - shown); };
    stop.color = {blend(stop.color.red), blend(stop.color.green), blend(stop.color.blue)};
    stop.opacity = 1;
  }
  return gradient;
}

}  // namespace standins::engine
