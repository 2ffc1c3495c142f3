/*
 * Copies the theme, settings and document property parts into plain model structs. The readers
 * take a parsed element and do not depend on one another, but ReadSettings writes the colour
 * mapping into the Theme as well. Missing elements are not errors: depending on the field they
 * give an empty value, turn a setting off, or leave the value the struct already has.
 */
#include "standins/document/read/package_properties_reader.h"

#include <charconv>
#include <memory>
#include <string_view>

#include "standins/document/model/document_properties.h"
#include "standins/document/model/theme.h"
#include "standins/document/read/xml_values.h"

namespace standins::document {
namespace {

using xml::Attr;

// Takes the fixed RGB value first, then the last colour recorded for a system colour. Other kinds
// of colour element give no value.
std::optional<uint32_t> SchemeColor(const pugi::xml_node& entry) {
  std::string_view hex = Attr(entry.child("a:srgbClr"), "val");
  if (hex.empty()) hex = Attr(entry.child("a:sysClr"), "lastClr");
  uint32_t rgb = 0;
  const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16);
  // The length test and the end test are both needed, as from_chars stops quietly at the first
  // character that is no hex digit. "4472C4" gives 0x4472C4, while "4472C" and "4472CG" are
  // refused.
  if (hex.size() != 6 || error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
  return rgb;
}

void ReadFontScheme(const pugi::xml_node& font, std::u16string& latin, std::u16string& eastAsia,
                    std::u16string& complex) {
  // A missing font group leaves the names as they were; one that is present sets all three, even
  // where one of its elements is missing.
  if (!font) return;
  latin = xml::Text(font.child("a:latin"), "typeface");
  eastAsia = xml::Text(font.child("a:ea"), "typeface");
  complex = xml::Text(font.child("a:cs"), "typeface");
}

/// settings' mapping names ("light1") to scheme names ("lt1").
std::string SchemeName(std::string_view mapped) {
  if (mapped == "light1") return "lt1";
  if (mapped == "dark1") return "dk1";
  if (mapped == "light2") return "lt2";
  if (mapped == "dark2") return "dk2";
  if (mapped == "hyperlink") return "hlink";
  if (mapped == "followedHyperlink") return "folHlink";
  return std::string(mapped);
}

// The attribute names shorten background and text; names such as accent1 are the same on both
// sides and pass through.
std::string ThemeColorName(std::string_view attribute) {
  if (attribute == "bg1") return "background1";
  if (attribute == "t1") return "text1";
  if (attribute == "bg2") return "background2";
  if (attribute == "t2") return "text2";
  return std::string(attribute);
}

// Needs no test for a missing child: pugixml then gives a null node whose text is an empty string,
// not a null pointer.
std::u16string Child(const pugi::xml_node& parent, const char* name) {
  return xml::Utf16(parent.child(name).text().get());
}

std::optional<int32_t> ChildNumber(const pugi::xml_node& parent, const char* name) {
  return xml::Int32(parent.child(name).text().get());
}

}  // namespace

void ReadTheme(const pugi::xml_node& theme, Theme& into) {
  const pugi::xml_node elements = theme.child("a:themeElements");
  for (const pugi::xml_node& entry : elements.child("a:clrScheme").children()) {
    const std::string_view name = entry.name();
    if (name.substr(0, 2) != "a:") continue;
    // The key loses its prefix, so a:accent1 is stored as accent1; a colour that cannot be read
    // leaves the map as it is.
    if (const auto rgb = SchemeColor(entry)) into.colors[std::string(name.substr(2))] = *rgb;
  }
  const pugi::xml_node fonts = elements.child("a:fontScheme");
  ReadFontScheme(fonts.child("a:majorFont"), into.majorLatin, into.majorEastAsia, into.majorComplex);
  ReadFontScheme(fonts.child("a:minorFont"), into.minorLatin, into.minorEastAsia, into.minorComplex);
  if (const pugi::xml_node formats = elements.child("a:fmtScheme")) {
    // pugixml nodes live in their document, so the format scheme is copied into one of its own and
    // can outlive the theme part's tree.
    auto copy = std::make_shared<pugi::xml_document>();
    copy->append_copy(formats);
    into.formatScheme = std::move(copy);
  }
}

/// The "compatibilityMode" entry of w:compat; the default when it is missing or not a number.
int32_t CompatibilityMode(const pugi::xml_node& compat) {
  for (const pugi::xml_node& setting : compat.children("w:compatSetting")) {
    if (Attr(setting, "w:name") != "compatibilityMode") continue;
    // as_int gives 0 for a missing or non-numeric value; the search then goes on, so a later entry
    // with the same name can still decide.
    const int32_t mode = setting.attribute("w:val").as_int(0);
    if (mode > 0) return mode;
  }
  return kCompatibilityModeWithoutSetting;
}

void ReadSettings(const pugi::xml_node& settings, Settings& into, Theme& theme) {
  // The on/off settings here are assigned in every case, so a missing element turns them off,
  // while the note positions, the font and the tab stop change only when given.
  into.evenAndOddHeaders =
      settings.child("w:evenAndOddHeaders") && xml::OnOff(settings.child("w:evenAndOddHeaders"));
  into.mirrorMargins = settings.child("w:mirrorMargins") && xml::OnOff(settings.child("w:mirrorMargins"));
  into.printTwoOnOne = settings.child("w:printTwoOnOne") && xml::OnOff(settings.child("w:printTwoOnOne"));
  if (const pugi::xml_attribute pos = settings.child("w:footnotePr").child("w:pos").attribute("w:val"))
    into.footnotePosition = pos.as_string();
  if (const pugi::xml_attribute pos = settings.child("w:endnotePr").child("w:pos").attribute("w:val"))
    into.endnotePosition = pos.as_string();
  into.updateFieldsOnOpen = settings.child("w:updateFields") && xml::OnOff(settings.child("w:updateFields"));
  into.embedTrueTypeFonts =
      settings.child("w:embedTrueTypeFonts") && xml::OnOff(settings.child("w:embedTrueTypeFonts"));
  into.compatibilityMode = CompatibilityMode(settings.child("w:compat"));
  if (const std::string_view font = Attr(settings.child("m:mathPr").child("m:mathFont"), "m:val");
      !font.empty())
    into.mathFont = xml::Utf16(font);
  // A distance of 0 or less would never lead to a next stop, so the value already there stays.
  if (const auto tab = xml::Twips(Attr(settings.child("w:defaultTabStop"), "w:val")); tab && *tab > 0) {
    into.defaultTabStopTwips = *tab;
  }
  if (const pugi::xml_node protection = settings.child("w:documentProtection")) {
    into.protection.type = Attr(protection, "w:edit");
    const std::string_view enforcement = Attr(protection, "w:enforcement");
    into.protection.enforced = enforcement == "1" || enforcement == "true" || enforcement == "on";
    // Only the presence of a password hash is noted, under either of its attribute names.
    into.protection.hasPassword = protection.attribute("w:hash") || protection.attribute("w:hashValue");
  }
  if (const pugi::xml_node write = settings.child("w:writeProtection")) {
    const std::string_view recommended = Attr(write, "w:recommended");
    into.protection.readOnlyRecommended = recommended == "1" || recommended == "true";
    into.protection.writePassword = write.attribute("w:hash") || write.attribute("w:hashValue");
    // The "or" keeps a password found in w:documentProtection above, so this block must come
    // second.
    into.protection.hasPassword = into.protection.hasPassword || into.protection.writePassword;
  }
  // With w:bg1="light1" the entry background1 gets the value lt1: key and value are translated by
  // different tables.
  for (const pugi::xml_attribute& mapping : settings.child("w:clrSchemeMapping").attributes()) {
    const std::string_view name = mapping.name();
    if (name.substr(0, 2) == "w:")
      theme.colorMapping[ThemeColorName(name.substr(2))] = SchemeName(mapping.value());
  }
}

void ReadCoreProperties(const pugi::xml_node& core, CoreProperties& into) {
  into.title = Child(core, "dc:title");
  into.subject = Child(core, "dc:subject");
  into.creator = Child(core, "dc:creator");
  into.keywords = Child(core, "cp:keywords");
  into.description = Child(core, "dc:description");
  into.lastModifiedBy = Child(core, "cp:lastModifiedBy");
  into.revision = Child(core, "cp:revision");
  into.created = Child(core, "dcterms:created");
  into.modified = Child(core, "dcterms:modified");
  into.category = Child(core, "cp:category");
  into.contentStatus = Child(core, "cp:contentStatus");
  into.language = Child(core, "dc:language");
}

void ReadAppProperties(const pugi::xml_node& app, AppProperties& into) {
  into.application = Child(app, "Application");
  into.appVersion = Child(app, "AppVersion");
  into.company = Child(app, "Company");
  into.manager = Child(app, "Manager");
  into.templateName = Child(app, "Template");
  into.pages = ChildNumber(app, "Pages");
  into.words = ChildNumber(app, "Words");
  into.characters = ChildNumber(app, "Characters");
  into.paragraphs = ChildNumber(app, "Paragraphs");
  into.lines = ChildNumber(app, "Lines");
  into.totalTime = ChildNumber(app, "TotalTime");
}

/// The element name of a custom property's value without its namespace prefix.
std::string ValueTypeOf(const pugi::xml_node& value) {
  const std::string name = value.name();
  const std::size_t colon = name.find(':');
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

void ReadCustomProperties(const pugi::xml_node& custom, Settings& into) {
  for (const pugi::xml_node& property : custom.children("property")) {
    // The value is the property's first child, whose element name gives its type: a vt:i4 holding
    // 5 is stored as the text "5" with the type "i4".
    const pugi::xml_node value = property.first_child();
    into.customProperties[xml::Text(property, "name")] = {xml::Utf16(value.text().get()), ValueTypeOf(value)};
  }
}

}  // namespace standins::document
