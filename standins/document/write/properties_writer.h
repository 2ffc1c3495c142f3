// Writing run and paragraph properties back as w:rPr and w:pPr.
#pragma once

#include <pugixml.hpp>

#include "standins/document/model/character_properties.h"
#include "standins/document/model/paragraph_properties.h"

namespace standins::document {

/// Appends w:rPr for `properties` to `parent`: the element as read when unchanged, else made anew
/// with the children the model does not read copied back. Nothing for empty properties.
void WriteCharacterProperties(pugi::xml_node parent, const CharacterProperties& properties);
/// Appends w:pPr the same way; `sectPr` (may be empty) goes in it for a section's last paragraph.
void WriteParagraphProperties(pugi::xml_node parent, const ParagraphProperties& properties,
                              pugi::xml_node sectPr);

}  // namespace standins::document
