#include "standins/engine/images/image_store.h"

#include <algorithm>
#include <cmath>

#include "standins/document/model/document.h"
#include "standins/document/model/shape.h"
#include "standins/engine/charts/chart_drawing.h"
#include "standins/engine/charts/chart_reading.h"
#include "standins/engine/host/pdf_objects.h"
#include "standins/engine/images/hard_mask.h"
#include "standins/engine/images/image_decoding.h"
#include "standins/engine/images/svg_raster.h"

namespace standins::engine {
namespace {

/// Charts are drawn at 150 dots an inch.
constexpr double kChartPixelsPerPoint = 150.0 / 72.0;
/// Chart parts are named apart from image parts, which share the store.
constexpr char kChartKey[] = "chart:";

const char* ColorSpaceOf(int32_t components) {
  if (components == 1) return "DeviceGray";
  if (components == 4) return "DeviceCMYK";
  return "DeviceRGB";
}

pdf::Object ImageDictionary(const PdfObjects& objects, const PdfImage& image, int32_t components) {
  const pdf::Object dictionary = objects.Dictionary();
  objects.Put(dictionary, "Type", objects.Name("XObject"));
  objects.Put(dictionary, "Subtype", objects.Name("Image"));
  objects.Put(dictionary, "Width", objects.Integer(image.width));
  objects.Put(dictionary, "Height", objects.Integer(image.height));
  objects.Put(dictionary, "ColorSpace", objects.Name(ColorSpaceOf(components)));
  objects.Put(dictionary, "BitsPerComponent", objects.Integer(8));
  return dictionary;
}

/// An explicit mask: its set bits hide the image's pixels.
pdf::Object WriteHardMask(const PdfObjects& objects, const PdfImage& image, const std::string& bits) {
  const pdf::Object dictionary = objects.Dictionary();
  objects.Put(dictionary, "Type", objects.Name("XObject"));
  objects.Put(dictionary, "Subtype", objects.Name("Image"));
  objects.Put(dictionary, "Width", objects.Integer(image.width));
  objects.Put(dictionary, "Height", objects.Integer(image.height));
  objects.Put(dictionary, "ImageMask", objects.Boolean(true));
  objects.Put(dictionary, "BitsPerComponent", objects.Integer(1));
  return objects.Stream(bits, dictionary, "FlateDecode");
}

pdf::Object WriteImage(const PdfObjects& objects, const PdfImage& image, bool hardMasks) {
  const pdf::Object dictionary = ImageDictionary(objects, image, image.components);
  if (image.filter != nullptr) {
    objects.Put(dictionary, "Filter", objects.Name(image.filter));
    return objects.EncodedStream(image.data, dictionary);
  }
  if (!image.alpha.empty() && hardMasks && HardMaskIsExact(image)) {
    const HardMask mask = ToHardMask(image);
    objects.Put(dictionary, "Mask", WriteHardMask(objects, image, mask.bits));
    return objects.Stream(mask.data, dictionary, "FlateDecode");
  }
  if (!image.alpha.empty()) {
    const pdf::Object mask = ImageDictionary(objects, image, 1);
    objects.Put(dictionary, "SMask", objects.Stream(image.alpha, mask, "FlateDecode"));
  }
  return objects.Stream(image.data, dictionary, "FlateDecode");
}

}  // namespace

ImageStore::ImageStore(document::Document& source, const PdfObjects& objects)
    : source_(source), objects_(objects), resources_(objects.Dictionary(true)) {}

std::string ImageStore::ResourceOf(const std::string& imagePart) {
  if (imagePart.empty()) return {};
  const auto found = names_.find(imagePart);
  if (found != names_.end()) return found->second;
  std::string name = Store(imagePart);
  names_.emplace(imagePart, name);
  return name;
}

std::string ImageStore::ResourceOfChart(const std::string& chartPart, double width, double height) {
  if (chartPart.empty()) return {};
  const std::string key = kChartKey + chartPart;
  const auto found = names_.find(key);
  if (found != names_.end()) return found->second;
  std::string name = StoreChart(chartPart, width, height);
  names_.emplace(key, name);
  return name;
}

bool ImageStore::DrawsChart(const std::string& chartPart) { return ChartOf(chartPart).has_value(); }

std::optional<Chart> ImageStore::ChartOf(const std::string& chartPart) {
  const document::ImageData* data = chartPart.empty() ? nullptr : source_.Image(chartPart);
  if (data == nullptr) return std::nullopt;
  return ReadChart(data->bytes, source_.GetTheme());
}

std::string ImageStore::Store(const std::string& imagePart) {
  const document::ImageData* data = source_.Image(imagePart);
  if (data == nullptr) return {};
  const std::optional<PdfImage> image = ReadImage(data->bytes);
  return image ? Add(*image) : std::string();
}

std::string ImageStore::StoreChart(const std::string& chartPart, double width, double height) {
  const std::optional<Chart> chart = ChartOf(chartPart);
  if (!chart || !(width > 0) || !(height > 0)) return {};
  const auto pixels = [](double points) {
    return static_cast<int32_t>(
        std::clamp<long>(std::lround(points * kChartPixelsPerPoint), 1, kMaxRasterSide));
  };
  const std::optional<PdfImage> image =
      RasteriseSvg(ChartSvg(*chart, width, height), RasterSize{pixels(width), pixels(height)});
  return image ? Add(*image) : std::string();
}

std::string ImageStore::Add(const PdfImage& image) {
  const std::string name = "Im" + std::to_string(names_.size() + 1);
  objects_.Put(resources_, name.c_str(), WriteImage(objects_, image, hardMasks_));
  return name;
}

}  // namespace standins::engine
