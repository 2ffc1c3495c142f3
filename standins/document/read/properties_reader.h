// Reading run, paragraph, table, row and cell properties.
#pragma once

#include <pugixml.hpp>

#include "standins/document/model/character_properties.h"
#include "standins/document/model/paragraph_properties.h"
#include "standins/document/model/table.h"
#include "standins/document/read/kept_xml.h"

namespace standins::document {

// Each keeps its element, and the children it does not read, through `kept`.

/// w:rPr.
CharacterProperties ReadCharacterProperties(const pugi::xml_node& rPr, KeptXml& kept = KeptXml::InPlace());
/// w:pPr, with the paragraph mark's w:rPr.
ParagraphProperties ReadParagraphProperties(const pugi::xml_node& pPr, KeptXml& kept = KeptXml::InPlace());
/// w:tblPr.
TableProperties ReadTableProperties(const pugi::xml_node& tblPr, KeptXml& kept = KeptXml::InPlace());
/// w:trPr.
RowProperties ReadRowProperties(const pugi::xml_node& trPr, KeptXml& kept = KeptXml::InPlace());
/// w:tcPr.
CellProperties ReadCellProperties(const pugi::xml_node& tcPr, KeptXml& kept = KeptXml::InPlace());
/// A border element (w:top, w:left, ...).
Border ReadBorder(const pugi::xml_node& element);
/// A border set (w:pBdr, w:tblBorders, w:tcBorders).
BorderSet ReadBorderSet(const pugi::xml_node& element);
/// w:shd.
Shading ReadShading(const pugi::xml_node& element);

}  // namespace standins::document
