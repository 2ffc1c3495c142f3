#include "standins/engine/images/svg_raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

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

/// SVG text is laid out through fontconfig by a font map of the drawing thread and cairo's font
/// caches, which live as long as that thread and hold fontconfig's patterns. So every drawing runs
/// on one thread that lives as long as the process, and fontconfig, which must not be finished
/// under those caches, is held for as long.
class DrawingThread {
 public:
  static DrawingThread& Shared() {
    static DrawingThread* shared = new DrawingThread;
    return *shared;
  }

  /// Runs `job` on the drawing thread and waits for it to end.
  void Run(const std::function<void()>& job) {
    const std::lock_guard one(callers_);
    std::unique_lock lock(mutex_);
    job_ = &job;
    changed_.notify_all();
    changed_.wait(lock, [&] { return job_ == nullptr; });
  }

 private:
  DrawingThread() {
    std::thread([this] { Serve(); }).detach();
  }

  void Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [&] { return job_ != nullptr; });
      (*job_)();
      job_ = nullptr;
      changed_.notify_all();
    }
  }

  const fontconfig::FontconfigUser fontconfig_;
  std::mutex callers_;
  std::mutex mutex_;
  std::condition_variable changed_;
  const std::function<void()>* job_ = nullptr;
};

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

std::optional<PixelSize> ReadIntrinsicSize(std::string_view svg) {
  const Handle handle = OpenSvg(svg);
  if (!handle) return std::nullopt;
  PixelSize size;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &size.width, &size.height)) return std::nullopt;
  if (!(size.width >= 1 && size.height >= 1)) return std::nullopt;
  return size;
}

std::optional<PdfImage> Draw(std::string_view svg, RasterSize size) {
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

std::optional<PixelSize> IntrinsicSize(std::string_view svg) {
  std::optional<PixelSize> size;
  DrawingThread::Shared().Run([&] { size = ReadIntrinsicSize(svg); });
  return size;
}

}  // namespace

std::optional<PdfImage> RasteriseSvg(std::string_view svg, RasterSize size) {
  if (size.width <= 0 || size.height <= 0 || size.width > kMaxRasterSide || size.height > kMaxRasterSide) {
    return std::nullopt;
  }
  std::optional<PdfImage> image;
  DrawingThread::Shared().Run([&] { image = Draw(svg, size); });
  return image;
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
