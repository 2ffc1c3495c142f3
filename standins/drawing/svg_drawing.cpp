#include "standins/drawing/svg_drawing.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace standins::drawing {
namespace {

constexpr uint8_t kOpaque = 255;

struct PixelArea {
  int32_t width = 0;
  int32_t height = 0;
};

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
/// on one thread that lives as long as the process; the loader of this library holds fontconfig
/// for as long, since it must not be finished under those caches.
class DrawingThread {
 public:
  static DrawingThread& Shared() {
    static DrawingThread* shared = new DrawingThread;
    return *shared;
  }

  /// Runs `job` on the drawing thread and waits for it to end; what it throws is thrown here.
  void Run(const std::function<void()>& job) {
    const std::lock_guard one(callers_);
    std::unique_lock lock(mutex_);
    job_ = &job;
    changed_.notify_all();
    changed_.wait(lock, [&] { return job_ == nullptr; });
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  }

 private:
  DrawingThread() {
    std::thread([this] { Serve(); }).detach();
  }

  void Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [&] { return job_ != nullptr; });
      try {
        (*job_)();
      } catch (...) {
        failure_ = std::current_exception();
      }
      job_ = nullptr;
      changed_.notify_all();
    }
  }

  std::mutex callers_;
  std::mutex mutex_;
  std::condition_variable changed_;
  const std::function<void()>* job_ = nullptr;
  std::exception_ptr failure_;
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
engine::PdfImage ImageOfSurface(cairo_surface_t* surface, PixelArea size) {
  cairo_surface_flush(surface);
  const unsigned char* base = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  engine::PdfImage image;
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

std::optional<SvgSize> ReadIntrinsicSize(std::string_view svg) {
  const Handle handle = OpenSvg(svg);
  if (!handle) return std::nullopt;
  SvgSize size;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &size.width, &size.height)) return std::nullopt;
  if (!(size.width >= 1 && size.height >= 1)) return std::nullopt;
  return size;
}

std::optional<engine::PdfImage> Draw(std::string_view svg, PixelArea size) {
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

}  // namespace

std::optional<engine::PdfImage> RasteriseSvg(std::string_view svg, int32_t width, int32_t height) noexcept {
  std::optional<engine::PdfImage> image;
  try {
    DrawingThread::Shared().Run([&] { image = Draw(svg, PixelArea{width, height}); });
  } catch (...) {
    return std::nullopt;  // the drawing thread could not be started, or memory ran out
  }
  return image;
}

std::optional<SvgSize> SvgIntrinsicSize(std::string_view svg) noexcept {
  std::optional<SvgSize> size;
  try {
    DrawingThread::Shared().Run([&] { size = ReadIntrinsicSize(svg); });
  } catch (...) {
    return std::nullopt;
  }
  return size;
}

}  // namespace standins::drawing
