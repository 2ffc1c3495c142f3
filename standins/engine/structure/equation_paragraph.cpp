#include "standins/engine/structure/equation_paragraph.h"

#include <pugixml.hpp>

#include <string_view>

#include "standins/document/model/paragraph.h"

namespace standins::engine {

namespace {

std::string_view AtomName(const document::Inline& item) {
  if (item.kind != document::InlineKind::Atom || !item.raw) return {};
  return pugi::xml_node(item.raw.Node()).name();
}

}  // namespace

bool HoldsEquation(const document::Paragraph& paragraph) {
  for (const document::Inline& item : paragraph.items) {
    const std::string_view name = AtomName(item);
    if (name == "m:oMath" || name == "m:oMathPara") return true;
  }
  return false;
}

bool IsDisplayEquationParagraph(const document::Paragraph& paragraph) {
  bool display = false;
  for (const document::Inline& item : paragraph.items) {
    if (AtomName(item) == "m:oMathPara") {
      display = true;
    } else if (item.Length() > 0) {
      return false;
    }
  }
  return display;
}

}  // namespace standins::engine
