/*
 * Finds the body properties in a shape's XML and copies insets, vertical anchor and growth into
 * the text box input. The shape's markup decides which of two readers runs, as DrawingML states
 * lengths in EMU attributes and VML in style strings and a comma-separated list. Insets that are
 * not stated keep the value the box came with, while anchor and growth are set whenever the body
 * element is found.
 */
#include "standins/layout/adapter/text_box_body.h"

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "standins/document/model/shape.h"
#include "standins/document/read/vml_style.h"

namespace standins::layout {
namespace {

using std::string_view;

// The first match in document order below `root`, by its name with the prefix as written; an empty
// node, which tests false, when there is none.
pugi::xml_node Descendant(const pugi::xml_node& root, string_view name) {
  return root.find_node([&](const pugi::xml_node& node) { return string_view(node.name()) == name; });
}

// ---- DrawingML

TextAnchor DrawingAnchor(string_view value) {
  if (value == "ctr") return TextAnchor::Middle;
  if (value == "b") return TextAnchor::Bottom;
  return TextAnchor::Top;
}

void ReadDrawingBody(const pugi::xml_node& body, TextBoxInput& box) {
  const auto read = [&](const char* name, double& inset) {
    if (const pugi::xml_attribute value = body.attribute(name))
      inset = static_cast<double>(value.as_llong()) / document::kEmuPerPoint;
  };
  read("lIns", box.paddingStart);
  read("tIns", box.paddingTop);
  read("rIns", box.paddingEnd);
  read("bIns", box.paddingBottom);
  // A missing attribute reads as an empty string and so gives Top, replacing what the box held.
  box.anchor = DrawingAnchor(body.attribute("anchor").as_string());
  box.growsToText = static_cast<bool>(body.child("a:spAutoFit"));
}

// ---- VML

/// The inset attribute's four lengths ("left,top,right,bottom"); an empty one keeps its default.
void ReadVmlInsets(string_view inset, TextBoxInput& box) {
  double* sides[] = {&box.paddingStart, &box.paddingTop, &box.paddingEnd, &box.paddingBottom};
  for (double* side : sides) {
    if (inset.empty()) break;
    // Without a further comma the rest of the text is the last length. "10pt,,5pt" sets start to
    // 10, skips top because its comma comes at once, sets end to 5, and then runs out, so bottom
    // keeps its default.
    const size_t comma = std::min(inset.find(','), inset.size());
    if (comma > 0) *side = document::VmlLengthPoints(inset.substr(0, comma));
    inset.remove_prefix(std::min(comma + 1, inset.size()));
  }
}

/// "top", "middle", "bottom", each also with "-center" or "-baseline" after it.
TextAnchor VmlAnchor(string_view value) {
  if (value.starts_with("middle")) return TextAnchor::Middle;
  if (value.starts_with("bottom")) return TextAnchor::Bottom;
  return TextAnchor::Top;
}

bool VmlTrue(string_view value) { return value == "t" || value == "true" || value == "1"; }

void ReadVmlBody(const pugi::xml_node& textbox, TextBoxInput& box) {
  const pugi::xml_node shape = textbox.parent();
  ReadVmlInsets(textbox.attribute("inset").as_string(), box);
  // The anchor stands in the style of the enclosing shape, but the fit flag in the style of the
  // textbox element itself.
  box.anchor = VmlAnchor(document::VmlStyleValue(shape.attribute("style").as_string(), "v-text-anchor"));
  box.growsToText =
      VmlTrue(document::VmlStyleValue(textbox.attribute("style").as_string(), "mso-fit-shape-to-text"));
}

}  // namespace

void ReadTextBoxBody(const document::Shape& shape, TextBoxInput& box) {
  const pugi::xml_node source(shape.source.Node());
  if (!source) return;
  if (shape.markup == document::ShapeMarkup::Vml) {
    if (const pugi::xml_node textbox = Descendant(source, "v:textbox")) ReadVmlBody(textbox, box);
    return;
  }
  if (const pugi::xml_node body = Descendant(source, "wps:bodyPr")) ReadDrawingBody(body, box);
}

}  // namespace standins::layout
