// One page from drawing to the written content: the content stream and resources, the link
// annotations, the structure kids, the listener's calls, then the write-back.
#pragma once

#include "platform/pdf/handles.h"
#include "standins/engine/pages/page_drawing.h"

namespace engine {
class IVLMXEngineListener;
}  // namespace engine

namespace standins::layout {
struct Page;
}  // namespace standins::layout

namespace standins::engine {

class Destinations;
struct DrawContext;

/// The resource dictionaries that every page shares.
struct PageResources {
  pdf::Object fonts;
  pdf::Object images;
};

/// Draws and publishes one page.
class PageOutput {
 public:
  PageOutput(DrawContext& context, const Destinations& destinations, const PageResources& resources,
             const layout::Page& page, pdf::Page pdfPage);

  /// Draws the page and makes its link annotations.
  void Draw();
  /// Writes the content, attaches the structure, calls the listener and writes the content back;
  /// an untagged page that no listener hears keeps the drawn stream unparsed.
  void Publish(::engine::IVLMXEngineListener* listener);
  const PageDrawing& Drawing() const { return drawing_; }

 private:
  /// Writes the drawn content into the page; returns its stream.
  pdf::Object WriteContentStream() const;
  /// Destroys the drawn stream once the page's write-back has replaced it.
  void DropReplacedStream(pdf::Object drawn) const;
  void CallListener(::engine::IVLMXEngineListener& listener, pdf::Content content) const;

  DrawContext& context_;
  const Destinations& destinations_;
  const PageResources& resources_;
  const layout::Page& page_;
  pdf::Page pdfPage_;
  PageDrawing drawing_;
};

}  // namespace standins::engine
