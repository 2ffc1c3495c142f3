#include "standins/engine/structure/equation_paragraph.h"

#include <pugixml.hpp>

#include <string_view>

#include "standins/document/model/paragraph.h"

namespace standins::engine {

bool HoldsEquation(const document::Paragraph& paragraph) {
  for (const document::Inline& item : paragraph.items) {
    if (item.kind != document::InlineKind::Atom || !item.raw) continue;
    const std::string_view name = pugi::xml_node(item.raw.Node()).name();
    if (name == "m:oMath" || name == "m:oMathPara") return true;
  }
  return false;
}

}  // namespace standins::engine
