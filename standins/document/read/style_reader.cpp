/*
 * Turns a w:styles element into the entries of a StyleSheet. ReadStyles takes the document
 * defaults first, then passes the w:style elements, up to a limit, to ReadStyle, and links the
 * chains once they are added. ReadStyle leaves the property groups to the shared property readers
 * and calls ReadCondition for each w:tblStylePr. References to other styles are kept as ids at
 * this stage, because the style they name may come later in the file.
 */
#include "standins/document/read/style_reader.h"

#include <string_view>

#include "standins/document/model/style.h"
#include "standins/document/read/properties_reader.h"
#include "standins/document/read/xml_values.h"

namespace standins::document {
namespace {

using xml::Attr;

constexpr size_t kMaxStyles = 20000;

StyleType TypeOf(std::string_view type) {
  if (type == "character") return StyleType::Character;
  if (type == "table") return StyleType::Table;
  if (type == "numbering") return StyleType::Numbering;
  return StyleType::Paragraph;
}

TableRegion RegionOf(std::string_view type) {
  static constexpr std::pair<std::string_view, TableRegion> kRegions[] = {
      {"firstRow", TableRegion::FirstRow},       {"lastRow", TableRegion::LastRow},
      {"firstCol", TableRegion::FirstColumn},    {"lastCol", TableRegion::LastColumn},
      {"band1Horz", TableRegion::OddRowBand},    {"band2Horz", TableRegion::EvenRowBand},
      {"band1Vert", TableRegion::OddColumnBand}, {"band2Vert", TableRegion::EvenColumnBand},
      {"nwCell", TableRegion::NorthWestCell},    {"neCell", TableRegion::NorthEastCell},
      {"swCell", TableRegion::SouthWestCell},    {"seCell", TableRegion::SouthEastCell},
  };
  for (const auto& [name, region] : kRegions) {
    if (name == type) return region;
  }
  // An absent or unknown w:type ends here too, so such a condition formats the whole table instead
  // of being dropped.
  return TableRegion::WholeTable;
}

// The element is tested first because OnOff takes a missing w:val as on: without the test, a style
// with no w:hidden element would count as hidden.
bool On(const pugi::xml_node& element) { return element && xml::OnOff(element); }

ConditionalFormat ReadCondition(const pugi::xml_node& tblStylePr) {
  ConditionalFormat format;
  format.region = RegionOf(Attr(tblStylePr, "w:type"));
  format.paragraph = ReadParagraphProperties(tblStylePr.child("w:pPr"));
  format.character = ReadCharacterProperties(tblStylePr.child("w:rPr"));
  format.table = ReadTableProperties(tblStylePr.child("w:tblPr"));
  format.row = ReadRowProperties(tblStylePr.child("w:trPr"));
  format.cell = ReadCellProperties(tblStylePr.child("w:tcPr"));
  return format;
}

std::unique_ptr<Style> ReadStyle(const pugi::xml_node& element) {
  auto style = std::make_unique<Style>();
  style->source = RawXml(element.internal_object());
  style->type = TypeOf(Attr(element, "w:type"));
  style->id = xml::Text(element, "w:styleId");
  style->name = xml::Text(element.child("w:name"), "w:val");
  // A style without a w:name goes by its id, so the name is empty only when the id is empty too.
  if (style->name.empty()) style->name = style->id;
  style->isDefault = Attr(element, "w:default") == "1" || Attr(element, "w:default") == "true";
  style->custom = Attr(element, "w:customStyle") == "1" || Attr(element, "w:customStyle") == "true";
  style->hidden = On(element.child("w:hidden")) || On(element.child("w:semiHidden"));
  style->basedOnId = xml::Text(element.child("w:basedOn"), "w:val");
  style->nextId = xml::Text(element.child("w:next"), "w:val");
  style->linkId = xml::Text(element.child("w:link"), "w:val");
  style->paragraph = ReadParagraphProperties(element.child("w:pPr"));
  style->character = ReadCharacterProperties(element.child("w:rPr"));
  style->table = ReadTableProperties(element.child("w:tblPr"));
  style->row = ReadRowProperties(element.child("w:trPr"));
  style->cell = ReadCellProperties(element.child("w:tcPr"));
  for (const pugi::xml_node& condition : element.children("w:tblStylePr")) {
    style->conditions.push_back(ReadCondition(condition));
  }
  return style;
}

}  // namespace

void ReadStyles(const pugi::xml_node& styles, StyleSheet& sheet) {
  const pugi::xml_node defaults = styles.child("w:docDefaults");
  // child() on a null pugixml node gives a null node again, so a missing w:docDefaults needs no
  // check of its own before the readers are called.
  sheet.defaultCharacter = ReadCharacterProperties(defaults.child("w:rPrDefault").child("w:rPr"));
  sheet.defaultParagraph = ReadParagraphProperties(defaults.child("w:pPrDefault").child("w:pPr"));
  size_t count = 0;
  for (const pugi::xml_node& element : styles.children("w:style")) {
    // The count rises before the test, so style 20000 is still added and the loop ends at the next
    // one.
    if (++count > kMaxStyles) break;
    sheet.Add(ReadStyle(element));
  }
  // Must follow the loop: a w:basedOn may name a style that stands further down, which can be
  // found only when the sheet is filled.
  sheet.LinkChains();
}

}  // namespace standins::document
