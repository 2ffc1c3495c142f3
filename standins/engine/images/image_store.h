// The images a conversion draws: each image part stored once as an XObject, whatever the number
// of places that show it.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/pdf/handles.h"
#include "standins/engine/charts/chart_model.h"

namespace standins::document {
class Document;
}  // namespace standins::document

namespace standins::engine {

class PdfObjects;
struct PdfImage;

/// XObjects by image part, made on first use.
class ImageStore {
 public:
  ImageStore(document::Document& source, const PdfObjects& objects);

  /// The resource name of the XObject of an image part; empty when the part is missing or is no
  /// image that the PDF can show.
  std::string ResourceOf(const std::string& imagePart);
  /// The resource name of the XObject that shows a chart part drawn `width` by `height` points;
  /// empty when the part is missing or holds no chart of a kind the engine draws.
  std::string ResourceOfChart(const std::string& chartPart, double width, double height);
  /// Whether the engine draws the chart of a chart part.
  bool DrawsChart(const std::string& chartPart);
  /// The /XObject resource dictionary that all pages share.
  pdf::Object Resources() const { return resources_; }
  /// Whether transparent pixels are cut out by a one-bit mask instead of a soft mask, for files
  /// that may hold no soft masks. Only an all-or-nothing alpha is cut out: a partial one keeps its
  /// soft mask, which the caller's transparency flattening composites with what lies beneath.
  void UseHardMasks(bool on) { hardMasks_ = on; }

 private:
  std::string Store(const std::string& imagePart);
  std::string StoreChart(const std::string& chartPart, double width, double height);
  std::string Add(const PdfImage& image);

  document::Document& source_;
  const PdfObjects& objects_;
  pdf::Object resources_;
  std::optional<Chart> ChartOf(const std::string& chartPart);

  std::map<std::string, std::string> names_;
  bool hardMasks_ = false;
};

}  // namespace standins::engine
