#include "standins/engine/images/svg_raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "standins/fontconfig/fontconfig_user.h"

namespace standins::engine {
namespace {

constexpr uint8_t kOpaque = 255;

struct HandleRelease {
  void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleRelease>;
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using Context = std::unique_ptr<cairo_t, ContextRelease>;

/// SVG text is laid out through fontconfig by a font map and font caches that live until the
/// process ends; fontconfig must not be finished under them, so the first drawing holds it for
/// the rest of the process.
void HoldFontconfigForText() {
  static const fontconfig::FontconfigUser* const held = new fontconfig::FontconfigUser;
  (void)held;
}

Handle OpenSvg(std::string_view svg) {
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (error != nullptr) g_error_free(error);
  return Handle(handle);
}

uint8_t Unpremultiplied(uint32_t channel, uint32_t alpha) {
  return static_cast<uint8_t>(std::min<uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
}

/// Cairo's premultiplied native-endian ARGB as straight RGB, with the alpha kept apart.
PdfImage ImageOfSurface(cairo_surface_t* surface, RasterSize size) {
  cairo_surface_flush(surface);
  const unsigned char* base = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  PdfImage image;
  image.width = size.width;
  image.height = size.height;
  image.components = 3;
  const size_t pixels = static_cast<size_t>(size.width) * static_cast<size_t>(size.height);
  image.data.reserve(pixels * 3);
  image.alpha.reserve(pixels);
  bool opaque = true;
  for (int32_t row = 0; row < size.height; ++row) {
    const auto* line = reinterpret_cast<const uint32_t*>(base + static_cast<ptrdiff_t>(row) * stride);
    for (int32_t column = 0; column < size.width; ++column) {
      const uint32_t argb = line[column];
      const uint32_t alpha = argb >> 24;
      opaque = opaque && alpha == kOpaque;
      image.alpha += static_cast<char>(alpha);
      for (const int shift : {16, 8, 0}) {
        const uint32_t channel = (argb >> shift) & 0xFF;
        image.data += static_cast<char>(alpha == 0 ? 255 : Unpremultiplied(channel, alpha));
      }
    }
  }
  if (opaque) image.alpha.clear();
  return image;
}

struct PixelSize {
  double width = 0;
  double height = 0;
};

std::optional<PixelSize> IntrinsicSize(std::string_view svg) {
  const Handle handle = OpenSvg(svg);
  if (!handle) return std::nullopt;
  PixelSize size;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &size.width, &size.height)) return std::nullopt;
  if (!(size.width >= 1 && size.height >= 1)) return std::nullopt;
  return size;
}

}  // namespace

std::optional<PdfImage> RasteriseSvg(std::string_view svg, RasterSize size) {
  if (size.width <= 0 || size.height <= 0 || size.width > kMaxRasterSide || size.height > kMaxRasterSide) {
    return std::nullopt;
  }
  HoldFontconfigForText();
  const Handle handle = OpenSvg(svg);
  if (!handle) return std::nullopt;
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
  const Context context(cairo_create(surface.get()));
  const RsvgRectangle viewport{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
  GError* error = nullptr;
  const bool drawn = rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error);
  if (error != nullptr) g_error_free(error);
  if (!drawn) return std::nullopt;
  return ImageOfSurface(surface.get(), size);
}

std::optional<PdfImage> RasteriseSvgAtScale(std::string_view svg, double scale) {
  const std::optional<PixelSize> intrinsic = IntrinsicSize(svg);
  if (!intrinsic || !(scale > 0)) return std::nullopt;
  const double longer = std::max(intrinsic->width, intrinsic->height) * scale;
  const double fit = longer > kMaxRasterSide ? scale * kMaxRasterSide / longer : scale;
  const auto side = [&](double pixels) {
    return std::clamp(static_cast<int32_t>(std::lround(pixels * fit)), 1, kMaxRasterSide);
  };
  return RasteriseSvg(svg, RasterSize{side(intrinsic->width), side(intrinsic->height)});
}

}  // namespace standins::engine
