// What drawing one page gives: its content stream, its structure, and what the page's links,
// outline and listener need.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/pdf/handles.h"
#include "standins/engine/content/content_stream.h"
#include "standins/engine/structure/page_tags.h"
#include "standins/layout/pages/page.h"

namespace standins::engine {

/// A link drawn on the page: its element, the containers that show it and the box they cover.
struct LinkPlacement {
  pdf::Element element;
  /// The element the link stands in; none for a link in a header or footer.
  pdf::Element parent;
  /// The link's text lies in a pagination artifact.
  bool inArtifact = false;
  /// The link's number in the LinkIndex; -1 for a shape's link, whose target is `shapeAddress`.
  int32_t link = -1;
  std::u16string shapeAddress;
  /// A shape link's text for /Contents and the listener: the shape's description or address.
  std::u16string shapeText;
  int32_t firstContainer = 0;
  int32_t lastContainer = 0;
  /// Layout coordinates: points from the page's top-left corner.
  layout::Rect box;
};

/// A shape whose alternative text carries a key ("{id}:..."), for the listener.
struct KeyedShape {
  pdf::Element element;
  int32_t firstContainer = 0;
  int32_t lastContainer = 0;
  std::u16string alternativeText;
};

/// A heading outside tables, for the outline.
struct OutlineHeading {
  int32_t level = 0;
  std::u16string title;
  double x = 0;
  double y = 0;
};

/// The font size and weight of an element's text and how many decorations were drawn for it.
struct ElementMeasure {
  pdf::Element element;
  float size = 0;
  bool bold = false;
  uint32_t decorations = 0;
};

/// One drawn page.
struct PageDrawing {
  ContentStream stream;
  PageTags tags;
  std::vector<LinkPlacement> links;
  std::vector<KeyedShape> keyedShapes;
  std::vector<OutlineHeading> headings;
  std::vector<ElementMeasure> measures;
  /// Elements of paragraphs that hold an equation, for the listener's AddPointer.
  std::vector<pdf::Element> equationElements;
  /// The extended graphics states the content draws with, by resource name.
  std::map<std::string, pdf::Object> graphicsStates;
  /// The shadings that gradient fills paint with, by resource name.
  std::map<std::string, pdf::Object> shadings;
};

}  // namespace standins::engine
