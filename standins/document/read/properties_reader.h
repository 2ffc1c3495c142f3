// Reading run, paragraph, table, row and cell properties.
#pragma once

#include <pugixml.hpp>

#include "standins/document/model/character_properties.h"
#include "standins/document/model/paragraph_properties.h"
#include "standins/document/model/table.h"

namespace standins::document {

/// w:rPr.
CharacterProperties ReadCharacterProperties(const pugi::xml_node& rPr);
/// w:pPr, with the paragraph mark's w:rPr.
ParagraphProperties ReadParagraphProperties(const pugi::xml_node& pPr);
/// w:tblPr.
TableProperties ReadTableProperties(const pugi::xml_node& tblPr);
/// w:trPr.
RowProperties ReadRowProperties(const pugi::xml_node& trPr);
/// w:tcPr.
CellProperties ReadCellProperties(const pugi::xml_node& tcPr);
/// A border element (w:top, w:left, ...).
Border ReadBorder(const pugi::xml_node& element);
/// A border set (w:pBdr, w:tblBorders, w:tcBorders).
BorderSet ReadBorderSet(const pugi::xml_node& element);
/// w:shd.
Shading ReadShading(const pugi::xml_node& element);

}  // namespace standins::document
