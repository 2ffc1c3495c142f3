/*
 * Finds a shape's link in its source XML. A click link among the object's own properties decides
 * alone; without one, the first non-empty href in the subtree is taken. The click link's id is
 * looked up in the part that holds the shape's paragraph, while an href is used as written,
 * converted from UTF-8.
 */
#include "standins/engine/figures/shape_hyperlink.h"

#include <pugixml.hpp>

#include <string_view>

#include "platform/win/text.h"
#include "standins/document/model/document.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/shape.h"
#include "standins/document/model/story.h"

namespace standins::engine {
namespace {

/// The part whose relationships the shape's link id names.
constexpr const char* kMainPart = "word/document.xml";

// Relationship ids are unique only within one part, so the same id can name different targets in a
// header and in the body.
std::string PartOf(const document::Shape& shape) {
  const document::Story* story = shape.home != nullptr ? shape.home->GetStory() : nullptr;
  return story != nullptr && !story->partName.empty() ? story->partName : kMainPart;
}

bool NameIs(const pugi::xml_node& node, std::string_view local) {
  const std::string_view name = node.name();
  const size_t colon = name.find(':');
  return (colon == std::string_view::npos ? name : name.substr(colon + 1)) == local;
}

/// The first a:hlinkClick of the object's own properties (wp:docPr, or a picture's cNvPr).
pugi::xml_node ClickLink(const pugi::xml_node& root) {
  for (const pugi::xpath_node& node : root.select_nodes(".//*[local-name()='hlinkClick']")) {
    // A link on text inside the shape hangs under its run properties and is passed over here.
    const pugi::xml_node owner = node.node().parent();
    if (NameIs(owner, "docPr") || NameIs(owner, "cNvPr")) return node.node();
  }
  return pugi::xml_node();
}

}  // namespace

std::u16string ShapeHyperlink(const document::Document& document, const document::Shape& shape) {
  if (!shape.source) return {};
  const pugi::xml_node root(shape.source.Node());
  if (const pugi::xml_node click = ClickLink(root)) {
    const char* id = click.attribute("r:id").value();
    // pugixml gives an empty string for a missing attribute, so id is not null; an empty id ends
    // the search without trying any href.
    return *id != 0 ? document.ExternalTarget(PartOf(shape), id) : std::u16string();
  }
  for (const pugi::xpath_node& node : root.select_nodes(".//*[@href]")) {
    const std::string_view href = node.node().attribute("href").value();
    if (!href.empty()) return win::Utf8ToUtf16(std::string(href));
  }
  return {};
}

}  // namespace standins::engine
