/*
 * Writes run and paragraph properties in one of three ways. Properties with a source and no edits
 * are copied from it whole; those without a source are written from the model's values; edited
 * ones are written twice into a scratch tree, once as they are now and once as the source reads
 * afresh, and then merged with the source. The children writers append in schema order, and the
 * merge keeps that order. An element that ends up empty after being built is removed again.
 */
#include "standins/document/write/properties_writer.h"

#include <string>

#include "platform/win/text.h"
#include "standins/document/read/properties_reader.h"
#include "standins/document/write/box_writer.h"
#include "standins/document/write/edited_children.h"

namespace standins::document {
namespace {

std::string Utf8(const std::u16string& text) { return win::Utf16ToUtf8(text); }

pugi::xml_node Val(pugi::xml_node parent, const char* name, const std::string& value) {
  pugi::xml_node child = parent.append_child(name);
  child.append_attribute("w:val").set_value(value.c_str());
  return child;
}

// Three states are kept apart. Unset writes nothing, so the value is inherited; true writes the
// bare element, which means on; false needs an explicit 0, because leaving the element out would
// let a style switch the property back on.
void OnOff(pugi::xml_node parent, const char* name, const std::optional<bool>& value) {
  if (!value) return;
  pugi::xml_node child = parent.append_child(name);
  if (!*value) child.append_attribute("w:val").set_value("0");
}

void Number(pugi::xml_node parent, const char* name, const std::optional<int32_t>& value) {
  if (value) Val(parent, name, std::to_string(*value));
}

std::string Hex(uint32_t rgb) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%06X", rgb & 0xFFFFFF);
  return buffer;
}

// The attribute name is a parameter because w:color holds its colour in w:val and w:u holds it in
// w:color. Tint and shade are not written here; for an unchanged colour the merge with the source
// brings them back.
void ColorAttributes(pugi::xml_node element, const Color& color, const char* attribute) {
  element.append_attribute(attribute).set_value(color.automatic ? "auto" : Hex(color.rgb).c_str());
  if (color.theme) element.append_attribute("w:themeColor").set_value(color.theme->name.c_str());
}

void Fonts(pugi::xml_node parent, const CharacterProperties& p) {
  // Leaves before appending, so that four unset slots do not produce an empty w:rFonts.
  if (p.ascii == FontSlot{} && p.highAnsi == FontSlot{} && p.eastAsia == FontSlot{} &&
      p.complex == FontSlot{})
    return;
  pugi::xml_node fonts = parent.append_child("w:rFonts");
  const auto slot = [&](const FontSlot& font, const char* name, const char* theme) {
    if (font.name) fonts.append_attribute(name).set_value(Utf8(*font.name).c_str());
    if (font.theme) fonts.append_attribute(theme).set_value(font.theme->c_str());
  };
  slot(p.ascii, "w:ascii", "w:asciiTheme");
  slot(p.highAnsi, "w:hAnsi", "w:hAnsiTheme");
  slot(p.eastAsia, "w:eastAsia", "w:eastAsiaTheme");
  // The theme attribute of this slot is spelled w:cstheme, all in lower case, unlike the other
  // three.
  slot(p.complex, "w:cs", "w:cstheme");
}

const char* VerticalAlignName(VerticalAlign align) {
  if (align == VerticalAlign::Superscript) return "superscript";
  if (align == VerticalAlign::Subscript) return "subscript";
  return "baseline";
}

/// The children in the order the schema gives them.
void WriteRunChildren(pugi::xml_node rPr, const CharacterProperties& p) {
  if (p.styleId) Val(rPr, "w:rStyle", Utf8(*p.styleId));
  Fonts(rPr, p);
  OnOff(rPr, "w:b", p.bold);
  OnOff(rPr, "w:bCs", p.complexBold);
  OnOff(rPr, "w:i", p.italic);
  OnOff(rPr, "w:iCs", p.complexItalic);
  OnOff(rPr, "w:caps", p.caps);
  OnOff(rPr, "w:smallCaps", p.smallCaps);
  OnOff(rPr, "w:strike", p.strike);
  OnOff(rPr, "w:dstrike", p.doubleStrike);
  OnOff(rPr, "w:outline", p.outline);
  OnOff(rPr, "w:shadow", p.shadow);
  OnOff(rPr, "w:emboss", p.emboss);
  OnOff(rPr, "w:imprint", p.imprint);
  OnOff(rPr, "w:noProof", p.noProof);
  OnOff(rPr, "w:vanish", p.hidden);
  OnOff(rPr, "w:webHidden", p.webHidden);
  if (p.color) ColorAttributes(rPr.append_child("w:color"), *p.color, "w:val");
  if (p.spacingTwips) Number(rPr, "w:spacing", p.spacingTwips);
  Number(rPr, "w:w", p.scalePercent);
  Number(rPr, "w:kern", p.kernHalfPoints);
  Number(rPr, "w:position", p.positionHalfPoints);
  Number(rPr, "w:sz", p.sizeHalfPoints);
  Number(rPr, "w:szCs", p.complexSizeHalfPoints);
  if (p.highlight) Val(rPr, "w:highlight", *p.highlight);
  // The underline colour is an attribute of w:u, so a colour without an underline is not written.
  if (p.underline) {
    pugi::xml_node u = Val(rPr, "w:u", *p.underline);
    if (p.underlineColor) ColorAttributes(u, *p.underlineColor, "w:color");
  }
  if (p.border) WriteBorder(rPr, "w:bdr", *p.border);
  if (p.shading) WriteShading(rPr, *p.shading);
  if (p.verticalAlign) Val(rPr, "w:vertAlign", VerticalAlignName(*p.verticalAlign));
  OnOff(rPr, "w:rtl", p.rightToLeft);
  OnOff(rPr, "w:cs", p.complexScript);
  if (p.language || p.eastAsiaLanguage || p.bidiLanguage) {
    pugi::xml_node lang = rPr.append_child("w:lang");
    if (p.language) lang.append_attribute("w:val").set_value(p.language->c_str());
    if (p.eastAsiaLanguage) lang.append_attribute("w:eastAsia").set_value(p.eastAsiaLanguage->c_str());
    if (p.bidiLanguage) lang.append_attribute("w:bidi").set_value(p.bidiLanguage->c_str());
  }
  // Elements kept as raw XML are copied back after the modelled ones. They are also part of the
  // merge's comparison, like the other children.
  for (const RawXml& unknown : p.unknown) rPr.append_copy(pugi::xml_node(unknown.Node()));
}

// Presence decides, not the number: a left indent of 0 is written and overrides an inherited one,
// while an unset one is left out. With left 720 and hanging 360, w:ind gets just those two
// attributes.
void WriteIndentation(pugi::xml_node pPr, const Indentation& i) {
  if (!i.left && !i.right && !i.firstLine && !i.hanging && !i.leftChars && !i.rightChars &&
      !i.firstLineChars && !i.hangingChars) {
    return;
  }
  pugi::xml_node ind = pPr.append_child("w:ind");
  const auto put = [&](const char* name, const std::optional<int32_t>& value) {
    if (value) ind.append_attribute(name).set_value(std::to_string(*value).c_str());
  };
  put("w:left", i.left);
  put("w:leftChars", i.leftChars);
  put("w:right", i.right);
  put("w:rightChars", i.rightChars);
  put("w:firstLine", i.firstLine);
  put("w:firstLineChars", i.firstLineChars);
  put("w:hanging", i.hanging);
  put("w:hangingChars", i.hangingChars);
}

void WriteSpacing(pugi::xml_node pPr, const Spacing& s) {
  // A line rule alone does not create the element, as it only says how to read w:line: 360 with
  // the rule auto is one and a half lines, while with exact it is 18 points.
  if (!s.before && !s.after && !s.line && !s.beforeLines && !s.afterLines && !s.beforeAutospacing &&
      !s.afterAutospacing) {
    return;
  }
  pugi::xml_node spacing = pPr.append_child("w:spacing");
  const auto put = [&](const char* name, const std::optional<int32_t>& value) {
    if (value) spacing.append_attribute(name).set_value(std::to_string(*value).c_str());
  };
  const auto flag = [&](const char* name, const std::optional<bool>& value) {
    if (value) spacing.append_attribute(name).set_value(*value ? "1" : "0");
  };
  put("w:before", s.before);
  put("w:beforeLines", s.beforeLines);
  flag("w:beforeAutospacing", s.beforeAutospacing);
  put("w:after", s.after);
  put("w:afterLines", s.afterLines);
  flag("w:afterAutospacing", s.afterAutospacing);
  put("w:line", s.line);
  if (s.lineRule) spacing.append_attribute("w:lineRule").set_value(s.lineRule->c_str());
}

void WriteParagraphChildren(pugi::xml_node pPr, const ParagraphProperties& p, pugi::xml_node sectPr) {
  if (p.styleId) Val(pPr, "w:pStyle", Utf8(*p.styleId));
  OnOff(pPr, "w:keepNext", p.keepNext);
  OnOff(pPr, "w:keepLines", p.keepLines);
  OnOff(pPr, "w:pageBreakBefore", p.pageBreakBefore);
  if (p.frame) WriteFrame(pPr, *p.frame);
  OnOff(pPr, "w:widowControl", p.widowControl);
  if (p.numbering) {
    pugi::xml_node numPr = pPr.append_child("w:numPr");
    Number(numPr, "w:ilvl", p.numbering->level);
    Number(numPr, "w:numId", p.numbering->numId);
  }
  OnOff(pPr, "w:suppressLineNumbers", p.suppressLineNumbers);
  if (p.borders) WriteParagraphBorders(pPr, *p.borders);
  if (p.shading) WriteShading(pPr, *p.shading);
  if (!p.tabs.empty()) {
    pugi::xml_node tabs = pPr.append_child("w:tabs");
    for (const TabStop& stop : p.tabs) {
      pugi::xml_node tab = Val(tabs, "w:tab", stop.alignment);
      if (!stop.leader.empty()) tab.append_attribute("w:leader").set_value(stop.leader.c_str());
      tab.append_attribute("w:pos").set_value(std::to_string(stop.positionTwips).c_str());
    }
  }
  OnOff(pPr, "w:suppressAutoHyphens", p.suppressAutoHyphens);
  OnOff(pPr, "w:bidi", p.bidi);
  OnOff(pPr, "w:snapToGrid", p.snapToGrid);
  WriteSpacing(pPr, p.spacing);
  WriteIndentation(pPr, p.indentation);
  OnOff(pPr, "w:contextualSpacing", p.contextualSpacing);
  if (p.justification) Val(pPr, "w:jc", *p.justification);
  if (p.textAlignment) Val(pPr, "w:textAlignment", *p.textAlignment);
  Number(pPr, "w:outlineLvl", p.outlineLevel);
  for (const RawXml& unknown : p.unknown) pPr.append_copy(pugi::xml_node(unknown.Node()));
  // The paragraph mark's run properties have their own source and edited flag, so they go through
  // the same choice of copying or merging as those of a run, and land in a nested w:rPr.
  if (p.markProperties) WriteCharacterProperties(pPr, *p.markProperties);
  if (sectPr) pPr.append_copy(sectPr);
}

/// Writes `properties`' children into `element`: as the model holds them, or, for edited properties
/// read from a file, merged with the source so that what the edit left alone is saved as it was read.
template <typename Properties, typename WriteChildren>
void WriteChildrenKeepingSource(pugi::xml_node element, const Properties& properties,
                                const WriteChildren& writeChildren, const Properties& asRead) {
  // Without a source there is nothing to merge with, and the model's values are the whole content.
  if (!properties.source) {
    writeChildren(element, properties);
    return;
  }
  // Both versions are built in a scratch document, which must live until the merge has copied from
  // it. Suppose only bold was edited in a run whose colour has a tint: w:b differs between the two
  // and comes from the fresh version, while w:color is written alike in both, without the tint,
  // and so is copied from the source with it.
  pugi::xml_document scratch;
  pugi::xml_node fresh = scratch.append_child(element.name());
  pugi::xml_node readBack = scratch.append_child(element.name());
  writeChildren(fresh, properties);
  writeChildren(readBack, asRead);
  MergeEditedChildren(element, fresh, readBack, pugi::xml_node(properties.source.Node()));
}

}  // namespace

void WriteCharacterProperties(pugi::xml_node parent, const CharacterProperties& properties) {
  if (properties.source && !properties.edited) {
    // The copy is renamed because the source element may carry another name, whereas the parent
    // needs w:rPr.
    parent.append_copy(pugi::xml_node(properties.source.Node())).set_name("w:rPr");
    return;
  }
  pugi::xml_node rPr = parent.append_child("w:rPr");
  // Reading the source again shows what the model held before the edit. The merge needs this to
  // tell an edited value from one that the writer merely spells differently.
  const CharacterProperties asRead = properties.source
                                         ? ReadCharacterProperties(pugi::xml_node(properties.source.Node()))
                                         : CharacterProperties{};
  WriteChildrenKeepingSource(rPr, properties, WriteRunChildren, asRead);
  // When an edit clears the last property, the empty element goes too.
  if (!rPr.first_child()) parent.remove_child(rPr);
}

void WriteParagraphProperties(pugi::xml_node parent, const ParagraphProperties& properties,
                              pugi::xml_node sectPr) {
  if (properties.source && !properties.edited) {
    pugi::xml_node pPr = parent.append_copy(pugi::xml_node(properties.source.Node()));
    // The copied source may hold section properties of its own. The caller decides whether this
    // paragraph ends a section, so they are removed first; otherwise a paragraph could keep an old
    // section break or end up with two.
    pPr.remove_child("w:sectPr");
    if (sectPr) pPr.append_copy(sectPr);
    return;
  }
  pugi::xml_node pPr = parent.append_child("w:pPr");
  const ParagraphProperties asRead = properties.source
                                         ? ReadParagraphProperties(pugi::xml_node(properties.source.Node()))
                                         : ParagraphProperties{};
  // Passes an empty node so that section properties stay out of the comparison with the source.
  const auto writeChildren = [](pugi::xml_node into, const ParagraphProperties& p) {
    WriteParagraphChildren(into, p, pugi::xml_node());
  };
  WriteChildrenKeepingSource(pPr, properties, writeChildren, asRead);
  // Appended after the merge, which puts the section properties behind the paragraph's other
  // children. It must come before the emptiness check, or a paragraph with nothing but a section
  // break would lose its w:pPr.
  if (sectPr) pPr.append_copy(sectPr);
  if (!pPr.first_child()) parent.remove_child(pPr);
}

}  // namespace standins::document
