/*
 * Turns the property elements of runs, paragraphs, tables, rows and cells into model structs. The
 * five public readers of whole property elements hand ReadChildren a function that reads one
 * child: it fills the matching field and returns true, or returns false, and the child is then
 * kept in `unknown`. Handles on the source come from the caller's KeptXml. A field whose element
 * is missing keeps its default, so a setting not given can differ from one switched off. Borders,
 * shading, widths and margins have helpers that several of these functions share.
 */
#include "standins/document/read/properties_reader.h"

#include <algorithm>
#include <string_view>

#include "standins/document/package/limits.h"
#include "standins/document/read/xml_values.h"

namespace standins::document {
namespace {

using xml::Attr;

// Name and theme are read apart, since an element may give either or both; an absent attribute
// leaves the slot's default.
FontSlot ReadFontSlot(const pugi::xml_node& fonts, const char* nameAttribute, const char* themeAttribute) {
  FontSlot slot;
  if (fonts.attribute(nameAttribute)) slot.name = xml::Text(fonts, nameAttribute);
  if (fonts.attribute(themeAttribute)) slot.theme = std::string(Attr(fonts, themeAttribute));
  return slot;
}

void ReadFonts(const pugi::xml_node& fonts, CharacterProperties& properties) {
  properties.ascii = ReadFontSlot(fonts, "w:ascii", "w:asciiTheme");
  properties.highAnsi = ReadFontSlot(fonts, "w:hAnsi", "w:hAnsiTheme");
  properties.eastAsia = ReadFontSlot(fonts, "w:eastAsia", "w:eastAsiaTheme");
  // This theme attribute is spelled w:cstheme, without the capital of the other three, and pugixml
  // compares names exactly.
  properties.complex = ReadFontSlot(fonts, "w:cs", "w:cstheme");
}

// An unknown word gives no value, the same as if the element were absent, rather than the
// baseline.
std::optional<VerticalAlign> ReadVerticalAlign(std::string_view value) {
  if (value == "superscript") return VerticalAlign::Superscript;
  if (value == "subscript") return VerticalAlign::Subscript;
  if (value == "baseline") return VerticalAlign::Baseline;
  return std::nullopt;
}

/// The on/off properties of a run, by element name.
std::optional<bool>* OnOffSlot(CharacterProperties& p, std::string_view name) {
  // Each entry pairs an element name with a pointer to member, so one search serves all the
  // switches. The result points into `p`, and the caller writes through it; a new on/off property
  // needs only its field and a line here.
  static constexpr std::pair<std::string_view, std::optional<bool> CharacterProperties::*> kSlots[] = {
      {"w:b", &CharacterProperties::bold},          {"w:bCs", &CharacterProperties::complexBold},
      {"w:i", &CharacterProperties::italic},        {"w:iCs", &CharacterProperties::complexItalic},
      {"w:strike", &CharacterProperties::strike},   {"w:dstrike", &CharacterProperties::doubleStrike},
      {"w:outline", &CharacterProperties::outline}, {"w:emboss", &CharacterProperties::emboss},
      {"w:imprint", &CharacterProperties::imprint}, {"w:shadow", &CharacterProperties::shadow},
      {"w:caps", &CharacterProperties::caps},       {"w:smallCaps", &CharacterProperties::smallCaps},
      {"w:vanish", &CharacterProperties::hidden},   {"w:webHidden", &CharacterProperties::webHidden},
      {"w:rtl", &CharacterProperties::rightToLeft}, {"w:cs", &CharacterProperties::complexScript},
      {"w:noProof", &CharacterProperties::noProof},
  };
  for (const auto& [slotName, member] : kSlots) {
    if (slotName == name) return &(p.*member);
  }
  return nullptr;
}

/// Reads one child of w:rPr; false for one the model does not know.
bool ReadRunChild(const pugi::xml_node& child, CharacterProperties& p) {
  const std::string_view name = child.name();
  // The switches are looked up first, as they share one conversion; the names below each need
  // their own. A slot never written holds no value, which is not the same as off.
  if (std::optional<bool>* slot = OnOffSlot(p, name)) {
    *slot = xml::OnOff(child);
  } else if (name == "w:rStyle") {
    p.styleId = xml::Text(child, "w:val");
  } else if (name == "w:rFonts") {
    ReadFonts(child, p);
  } else if (name == "w:sz") {
    p.sizeHalfPoints = xml::HalfPoints(child, xml::kSmallestHalfPoints);
  } else if (name == "w:szCs") {
    p.complexSizeHalfPoints = xml::HalfPoints(child, xml::kSmallestHalfPoints);
  } else if (name == "w:u") {
    // Underline without w:val, or with an empty one, counts as a single line, so an element that
    // gives only a colour still underlines.
    p.underline = std::string(Attr(child, "w:val").empty() ? "single" : Attr(child, "w:val"));
    p.underlineColor = xml::ColorOf(child, "w:color");
  } else if (name == "w:color") {
    p.color = xml::ColorOf(child);
  } else if (name == "w:highlight") {
    p.highlight = std::string(Attr(child, "w:val"));
  } else if (name == "w:vertAlign") {
    p.verticalAlign = ReadVerticalAlign(Attr(child, "w:val"));
  } else if (name == "w:position") {
    // The position can be negative, for lowered text, so its limit is the negative of the largest
    // size; the kerning size below is limited by 0.
    p.positionHalfPoints = xml::HalfPoints(child, -xml::kLargestHalfPoints);
  } else if (name == "w:spacing") {
    p.spacingTwips = xml::Twips(Attr(child, "w:val"));
  } else if (name == "w:w") {
    p.scalePercent = xml::ValInt(child);
  } else if (name == "w:kern") {
    p.kernHalfPoints = xml::HalfPoints(child, 0);
  } else if (name == "w:lang") {
    // The three languages are independent: an element with only w:eastAsia leaves the other two as
    // they were.
    if (child.attribute("w:val")) p.language = std::string(Attr(child, "w:val"));
    if (child.attribute("w:eastAsia")) p.eastAsiaLanguage = std::string(Attr(child, "w:eastAsia"));
    if (child.attribute("w:bidi")) p.bidiLanguage = std::string(Attr(child, "w:bidi"));
  } else if (name == "w:shd") {
    p.shading = ReadShading(child);
  } else if (name == "w:bdr") {
    p.border = ReadBorder(child);
  } else if (name == "w:rPrChange" || name == "w:ins" || name == "w:del") {
    // Tracked changes of formatting are shown as accepted: the old formatting is dropped.
  } else {
    // Tells ReadChildren to keep the element in `unknown`, so that it is not lost when the model
    // has no field for it.
    return false;
  }
  return true;
}

void ReadIndentation(const pugi::xml_node& ind, Indentation& i) {
  // The first name wins; the second is tried when the first gives no value, be it absent or
  // unreadable. w:start="720" alone gives a left indent of 720.
  const auto twips = [&](const char* a, const char* b) {
    std::optional<int32_t> value = xml::Twips(Attr(ind, a));
    return value ? value : xml::Twips(Attr(ind, b));
  };
  i.left = twips("w:left", "w:start");
  i.right = twips("w:right", "w:end");
  i.firstLine = xml::Twips(Attr(ind, "w:firstLine"));
  i.hanging = xml::Twips(Attr(ind, "w:hanging"));
  i.leftChars = xml::Int32(Attr(ind, "w:leftChars"));
  if (!i.leftChars) i.leftChars = xml::Int32(Attr(ind, "w:startChars"));
  i.rightChars = xml::Int32(Attr(ind, "w:rightChars"));
  if (!i.rightChars) i.rightChars = xml::Int32(Attr(ind, "w:endChars"));
  i.firstLineChars = xml::Int32(Attr(ind, "w:firstLineChars"));
  i.hangingChars = xml::Int32(Attr(ind, "w:hangingChars"));
}

void ReadSpacing(const pugi::xml_node& spacing, Spacing& s) {
  s.before = xml::Twips(Attr(spacing, "w:before"));
  s.after = xml::Twips(Attr(spacing, "w:after"));
  s.line = xml::Twips(Attr(spacing, "w:line"));  // twips, or 240ths of a line: the same bound
  if (spacing.attribute("w:lineRule")) s.lineRule = std::string(Attr(spacing, "w:lineRule"));
  s.beforeLines = xml::Int32(Attr(spacing, "w:beforeLines"));
  s.afterLines = xml::Int32(Attr(spacing, "w:afterLines"));
  // An empty optional compares unequal to 0, so without the presence test an absent attribute
  // could read as on.
  if (spacing.attribute("w:beforeAutospacing"))
    s.beforeAutospacing = xml::Int32(Attr(spacing, "w:beforeAutospacing")) != 0;
  if (spacing.attribute("w:afterAutospacing"))
    s.afterAutospacing = xml::Int32(Attr(spacing, "w:afterAutospacing")) != 0;
}

std::vector<TabStop> ReadTabs(const pugi::xml_node& tabs) {
  std::vector<TabStop> stops;
  for (const pugi::xml_node& tab : tabs.children("w:tab")) {
    TabStop stop;
    // A stop without a readable position lands at 0. Stops keep the order of the file, and those
    // that clear an inherited stop (w:val="clear") are kept as well, with that word as their
    // alignment.
    stop.positionTwips = xml::Twips(Attr(tab, "w:pos")).value_or(0);
    stop.alignment = Attr(tab, "w:val");
    stop.leader = Attr(tab, "w:leader");
    stops.push_back(std::move(stop));
  }
  return stops;
}

Frame ReadFrame(const pugi::xml_node& framePr) {
  Frame frame;
  frame.dropCap = Attr(framePr, "w:dropCap");
  // "none" and a missing attribute become the same, so an empty dropCap is the one sign of a frame
  // without a drop cap.
  if (frame.dropCap == "none") frame.dropCap.clear();
  // The height of the drop cap in lines: a missing value gives 0, and 12 is cut to 10.
  frame.lines = std::clamp(xml::Int32(Attr(framePr, "w:lines")).value_or(0), 0, 10);
  frame.width = xml::Twips(Attr(framePr, "w:w"));
  frame.height = xml::Twips(Attr(framePr, "w:h"));
  frame.x = xml::Twips(Attr(framePr, "w:x"));
  frame.y = xml::Twips(Attr(framePr, "w:y"));
  frame.horizontalSpace = xml::Twips(Attr(framePr, "w:hSpace"));
  frame.verticalSpace = xml::Twips(Attr(framePr, "w:vSpace"));
  frame.horizontalAnchor = Attr(framePr, "w:hAnchor");
  frame.verticalAnchor = Attr(framePr, "w:vAnchor");
  frame.xAlign = Attr(framePr, "w:xAlign");
  frame.yAlign = Attr(framePr, "w:yAlign");
  frame.wrap = Attr(framePr, "w:wrap");
  frame.heightRule = Attr(framePr, "w:hRule");
  return frame;
}

// Number and level are optional on their own, since w:numPr may give only one of them, so numId
// must be tested before it is used.
NumberingRef ReadNumberingRef(const pugi::xml_node& numPr) {
  NumberingRef ref;
  ref.numId = xml::ValInt(numPr.child("w:numId"));
  ref.level = xml::ValInt(numPr.child("w:ilvl"));
  return ref;
}

// Works as OnOffSlot does, for the switches of a paragraph: the pointer returned goes into `p` and
// is null for other names.
std::optional<bool>* ParagraphOnOffSlot(ParagraphProperties& p, std::string_view name) {
  static constexpr std::pair<std::string_view, std::optional<bool> ParagraphProperties::*> kSlots[] = {
      {"w:keepNext", &ParagraphProperties::keepNext},
      {"w:keepLines", &ParagraphProperties::keepLines},
      {"w:pageBreakBefore", &ParagraphProperties::pageBreakBefore},
      {"w:widowControl", &ParagraphProperties::widowControl},
      {"w:bidi", &ParagraphProperties::bidi},
      {"w:contextualSpacing", &ParagraphProperties::contextualSpacing},
      {"w:suppressLineNumbers", &ParagraphProperties::suppressLineNumbers},
      {"w:suppressAutoHyphens", &ParagraphProperties::suppressAutoHyphens},
      {"w:snapToGrid", &ParagraphProperties::snapToGrid},
  };
  for (const auto& [slotName, member] : kSlots) {
    if (slotName == name) return &(p.*member);
  }
  return nullptr;
}

bool ReadParagraphChild(const pugi::xml_node& child, ParagraphProperties& p, KeptXml& kept) {
  const std::string_view name = child.name();
  if (std::optional<bool>* slot = ParagraphOnOffSlot(p, name)) {
    *slot = xml::OnOff(child);
  } else if (name == "w:pStyle") {
    p.styleId = xml::Text(child, "w:val");
  } else if (name == "w:jc") {
    p.justification = std::string(Attr(child, "w:val"));
  } else if (name == "w:ind") {
    ReadIndentation(child, p.indentation);
  } else if (name == "w:spacing") {
    ReadSpacing(child, p.spacing);
  } else if (name == "w:numPr") {
    p.numbering = ReadNumberingRef(child);
  } else if (name == "w:outlineLvl") {
    p.outlineLevel = xml::ValInt(child);
  } else if (name == "w:tabs") {
    p.tabs = ReadTabs(child);
  } else if (name == "w:pBdr") {
    p.borders = ReadBorderSet(child);
  } else if (name == "w:shd") {
    p.shading = ReadShading(child);
  } else if (name == "w:framePr") {
    p.frame = ReadFrame(child);
  } else if (name == "w:textAlignment") {
    p.textAlignment = std::string(Attr(child, "w:val"));
  } else if (name == "w:rPr") {
    // The paragraph mark has run properties of its own, so the nested w:rPr goes through the full
    // run reader and gets its own source and unknown children; this is what `kept` is passed in
    // for.
    p.markProperties = ReadCharacterProperties(child, kept);
  } else if (name == "w:pPrChange" || name == "w:sectPr") {
    // Old formatting of a tracked change is dropped; the section is read apart.
  } else {
    return false;
  }
  return true;
}

std::optional<TableWidth> ReadWidth(const pugi::xml_node& element) {
  if (!element) return std::nullopt;
  TableWidth width;
  // A width without a type is in twips ("dxa").
  width.type = Attr(element, "w:type").empty() ? "dxa" : std::string(Attr(element, "w:type"));
  const std::string_view value = Attr(element, "w:w");
  if (!value.empty() && value.back() == '%') {
    width.type = "pct";
    // Widths of type pct count fiftieths of a percent, so "50%" becomes 50 * 50 = 2500, and the
    // type is set to pct whatever w:type said.
    width.value = static_cast<int32_t>(xml::Int32(value.substr(0, value.size() - 1)).value_or(0) * 50);
  } else {
    width.value = xml::Twips(value).value_or(0);
  }
  return width;
}

CellMargins ReadMargins(const pugi::xml_node& margins) {
  CellMargins out;
  // Here the second name is tried only when the first element is missing, not when its number
  // cannot be read, unlike in ReadIndentation. A side found under neither name has no value; top
  // and bottom have just one name, which is passed twice.
  const auto side = [&](const char* a, const char* b) {
    pugi::xml_node node = margins.child(a);
    if (!node) node = margins.child(b);
    return node ? xml::Twips(Attr(node, "w:w")) : std::nullopt;
  };
  out.top = side("w:top", "w:top");
  out.left = side("w:left", "w:start");
  out.bottom = side("w:bottom", "w:bottom");
  out.right = side("w:right", "w:end");
  return out;
}

TableLook ReadLook(const pugi::xml_node& look) {
  TableLook out;
  // The bit mask counts only when w:firstRow is absent; otherwise the attributes for the single
  // flags decide. "04A0" is 0x400 + 0x80 + 0x20: first row, first column and no vertical bands are
  // on, the other three off.
  if (const auto bits = look.attribute("w:val"); bits && !look.attribute("w:firstRow")) {
    const uint32_t value = static_cast<uint32_t>(std::strtoul(bits.value(), nullptr, 16));
    out.firstRow = value & 0x20;
    out.lastRow = value & 0x40;
    out.firstColumn = value & 0x80;
    out.lastColumn = value & 0x100;
    out.noHorizontalBand = value & 0x200;
    out.noVerticalBand = value & 0x400;
    return out;
  }
  const auto flag = [&](const char* name, bool fallback) {
    return look.attribute(name) ? xml::Int32(Attr(look, name)).value_or(0) != 0 : fallback;
  };
  out.firstRow = flag("w:firstRow", out.firstRow);
  out.lastRow = flag("w:lastRow", out.lastRow);
  out.firstColumn = flag("w:firstColumn", out.firstColumn);
  out.lastColumn = flag("w:lastColumn", out.lastColumn);
  out.noHorizontalBand = flag("w:noHBand", out.noHorizontalBand);
  out.noVerticalBand = flag("w:noVBand", out.noVerticalBand);
  return out;
}

TablePosition ReadTablePosition(const pugi::xml_node& tblpPr) {
  TablePosition position;
  position.x = xml::Twips(Attr(tblpPr, "w:tblpX"));
  position.y = xml::Twips(Attr(tblpPr, "w:tblpY"));
  position.xAlign = Attr(tblpPr, "w:tblpXSpec");
  position.yAlign = Attr(tblpPr, "w:tblpYSpec");
  position.horizontalAnchor = Attr(tblpPr, "w:horzAnchor");
  position.verticalAnchor = Attr(tblpPr, "w:vertAnchor");
  return position;
}

// w:tblPrChange runs into an empty branch and returns true, so the old formatting of a tracked
// change is not put among the unknown children.
bool ReadTableChild(const pugi::xml_node& child, TableProperties& t) {
  const std::string_view name = child.name();
  if (name == "w:tblStyle") {
    t.styleId = xml::Text(child, "w:val");
  } else if (name == "w:tblW") {
    t.width = ReadWidth(child);
  } else if (name == "w:jc") {
    t.justification = std::string(Attr(child, "w:val"));
  } else if (name == "w:tblInd") {
    t.indentTwips = xml::Twips(Attr(child, "w:w"));
  } else if (name == "w:tblBorders") {
    t.borders = ReadBorderSet(child);
  } else if (name == "w:shd") {
    t.shading = ReadShading(child);
  } else if (name == "w:tblCellMar") {
    t.cellMargins = ReadMargins(child);
  } else if (name == "w:tblLayout") {
    t.layout = std::string(Attr(child, "w:type"));
  } else if (name == "w:tblLook") {
    t.look = ReadLook(child);
  } else if (name == "w:bidiVisual") {
    t.bidiVisual = xml::OnOff(child);
  } else if (name == "w:tblCellSpacing") {
    t.cellSpacingTwips = xml::Twips(Attr(child, "w:w"));
  } else if (name == "w:tblCaption") {
    t.caption = xml::Text(child, "w:val");
  } else if (name == "w:tblDescription") {
    t.description = xml::Text(child, "w:val");
  } else if (name == "w:tblpPr") {
    t.floating = true;
    t.position = ReadTablePosition(child);
    return false;  // kept as read for writing; the model reads only the position
  } else if (name == "w:tblPrChange") {
  } else {
    return false;
  }
  return true;
}

bool ReadRowChild(const pugi::xml_node& child, RowProperties& r) {
  const std::string_view name = child.name();
  if (name == "w:trHeight") {
    r.heightTwips = xml::Twips(Attr(child, "w:val"));
    if (child.attribute("w:hRule")) r.heightRule = std::string(Attr(child, "w:hRule"));
  } else if (name == "w:cantSplit") {
    r.cantSplit = xml::OnOff(child);
  } else if (name == "w:tblHeader") {
    r.header = xml::OnOff(child);
  } else if (name == "w:gridBefore") {
    // The clamp bounds how far a row can be pushed in, so a huge number in a file cannot widen the
    // grid without limit; negative values become 0. The same holds for w:gridAfter.
    r.gridBefore = std::clamp(xml::ValInt(child).value_or(0), 0, limits::kGridColumns);
  } else if (name == "w:gridAfter") {
    r.gridAfter = std::clamp(xml::ValInt(child).value_or(0), 0, limits::kGridColumns);
  } else if (name == "w:trPrChange" || name == "w:ins" || name == "w:del") {
  } else {
    return false;
  }
  return true;
}

bool ReadCellChild(const pugi::xml_node& child, CellProperties& c) {
  const std::string_view name = child.name();
  if (name == "w:tcW") {
    c.width = ReadWidth(child);
  } else if (name == "w:gridSpan") {
    // A cell covers at least one grid column, so missing, zero and negative values become 1.
    c.gridSpan = std::clamp(xml::ValInt(child).value_or(1), 1, limits::kGridColumns);
  } else if (name == "w:vMerge") {
    // Only "restart" begins a merge; w:vMerge without w:val continues the cell above. w:hMerge
    // follows the same rule, as a flag that is false for the cell that begins the merge.
    c.verticalMerge = Attr(child, "w:val") == "restart" ? VerticalMerge::Restart : VerticalMerge::Continue;
  } else if (name == "w:hMerge") {
    c.horizontalContinue = Attr(child, "w:val") != "restart";
  } else if (name == "w:tcBorders") {
    c.borders = ReadBorderSet(child);
  } else if (name == "w:shd") {
    c.shading = ReadShading(child);
  } else if (name == "w:vAlign") {
    c.verticalAlign = std::string(Attr(child, "w:val"));
  } else if (name == "w:textDirection") {
    c.textDirection = std::string(Attr(child, "w:val"));
  } else if (name == "w:noWrap") {
    c.noWrap = xml::OnOff(child);
  } else if (name == "w:tcMar") {
    c.margins = ReadMargins(child);
  } else if (name == "w:tcPrChange" || name == "w:cellIns" || name == "w:cellDel" || name == "w:cellMerge") {
  } else {
    return false;
  }
  return true;
}

/// Reads each child with `read`, keeping those it does not know.
template <typename Properties, typename Read>
Properties ReadChildren(const pugi::xml_node& element, Read read, KeptXml& kept) {
  // `read` gets an element and the struct, and its result tells whether it knew the element. A
  // null element has no children, so the fields that `read` would fill then keep their defaults.
  Properties properties;
  properties.unknown.clear();
  // Equal elements may share one copy, so this handle is for reading and copying only and must not
  // be used to reach parents or siblings.
  properties.source = kept.Value(element);
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    if (!read(child, properties)) properties.unknown.push_back(kept.Value(child));
  }
  return properties;
}

}  // namespace

Border ReadBorder(const pugi::xml_node& element) {
  Border border;
  border.style = Attr(element, "w:val");
  // The width is in eighths of a point, so the limit of 96 is 12 points; the space is in whole
  // points, up to 31. Missing or unreadable numbers give 0.
  border.widthEighthPoints = std::clamp(xml::Int32(Attr(element, "w:sz")).value_or(0), 0, 96);
  border.spacePoints = std::clamp(xml::Int32(Attr(element, "w:space")).value_or(0), 0, 31);
  border.color = xml::ColorOf(element, "w:color").value_or(Color{.automatic = true});
  border.shadow = xml::OnOffAttribute(element, "w:shadow");
  return border;
}

BorderSet ReadBorderSet(const pugi::xml_node& element) {
  BorderSet set;
  // `b` is null for sides with only one name. A missing side stays without a value, which is not
  // the same as a border whose style says there is none.
  const auto side = [&](const char* a, const char* b) -> std::optional<Border> {
    pugi::xml_node node = element.child(a);
    if (!node && b) node = element.child(b);
    if (!node) return std::nullopt;
    return ReadBorder(node);
  };
  // One set serves paragraphs, tables and cells: sides that an element does not have, such as
  // w:between in a table, just stay without a value.
  set.top = side("w:top", nullptr);
  set.left = side("w:left", "w:start");
  set.bottom = side("w:bottom", nullptr);
  set.right = side("w:right", "w:end");
  set.between = side("w:between", nullptr);
  set.bar = side("w:bar", nullptr);
  set.insideHorizontal = side("w:insideH", nullptr);
  set.insideVertical = side("w:insideV", nullptr);
  return set;
}

Shading ReadShading(const pugi::xml_node& element) {
  Shading shading;
  shading.pattern = Attr(element, "w:val");
  shading.color = xml::ColorOf(element, "w:color").value_or(Color{.automatic = true});
  // The theme of the fill is w:themeFill; w:themeColor belongs to the pattern's colour.
  shading.fill = element.attribute("w:fill")
                     ? xml::ColorOf(element, "w:fill").value_or(Color{.automatic = true})
                     : Color{.automatic = true};
  // Must follow the assignment of `fill`, which replaces the whole colour and would wipe the
  // theme.
  shading.fill.theme = xml::ThemeColorOf(element, "w:themeFill", "w:themeFillTint", "w:themeFillShade");
  return shading;
}

CharacterProperties ReadCharacterProperties(const pugi::xml_node& rPr, KeptXml& kept) {
  return ReadChildren<CharacterProperties>(rPr, ReadRunChild, kept);
}

ParagraphProperties ReadParagraphProperties(const pugi::xml_node& pPr, KeptXml& kept) {
  // ReadChildren calls its reader with two arguments, so the lambda brings in the third, `kept`,
  // by reference; it is used only while this call runs.
  const auto read = [&kept](const pugi::xml_node& child, ParagraphProperties& p) {
    return ReadParagraphChild(child, p, kept);
  };
  return ReadChildren<ParagraphProperties>(pPr, read, kept);
}

TableProperties ReadTableProperties(const pugi::xml_node& tblPr, KeptXml& kept) {
  return ReadChildren<TableProperties>(tblPr, ReadTableChild, kept);
}

RowProperties ReadRowProperties(const pugi::xml_node& trPr, KeptXml& kept) {
  return ReadChildren<RowProperties>(trPr, ReadRowChild, kept);
}

CellProperties ReadCellProperties(const pugi::xml_node& tcPr, KeptXml& kept) {
  return ReadChildren<CellProperties>(tcPr, ReadCellChild, kept);
}

}  // namespace standins::document
