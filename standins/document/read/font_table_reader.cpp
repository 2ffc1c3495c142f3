/*
 * Declares one font for each w:font child that has a name, in document order; the table passed in
 * receives the whole result.
 */
#include "standins/document/read/font_table_reader.h"

#include <string_view>

#include "standins/document/model/font_table.h"
#include "standins/document/read/xml_values.h"

namespace standins::document {

void ReadFontTable(const pugi::xml_node& fonts, FontTable& table) {
  for (const pugi::xml_node& font : fonts.children("w:font")) {
    const std::u16string name = xml::Text(font, "w:name");
    if (name.empty()) continue;
    FontDeclaration declaration;
    declaration.family = font.child("w:family").attribute("w:val").value();
    declaration.panose = font.child("w:panose1").attribute("w:val").value();
    // A missing w:pitch yields an empty string here, so such a font counts as not fixed.
    declaration.fixedPitch = std::string_view(font.child("w:pitch").attribute("w:val").value()) == "fixed";
    table.Declare(name, std::move(declaration));
  }
}

}  // namespace standins::document
