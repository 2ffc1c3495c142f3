// Document properties (core and extended), settings and protection.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace standins::document {

/// docProps/core.xml.
struct CoreProperties {
  std::u16string title, subject, creator, keywords, description, lastModifiedBy, revision;
  std::u16string created, modified, category, contentStatus, language;
};

/// docProps/app.xml.
struct AppProperties {
  std::u16string application, appVersion, company, manager, templateName;
  std::optional<int32_t> pages, words, characters, paragraphs, lines, totalTime;
};

/// How editing is restricted (w:documentProtection, w:writeProtection).
struct Protection {
  std::string type;  ///< "" (none), "readOnly", "comments", "trackedChanges", "forms"
  bool enforced = false;
  bool hasPassword = false;
  /// Whether saving over the file asks for a password (w:writeProtection with a hash).
  bool writePassword = false;
  bool readOnlyRecommended = false;
  /// Whether editing is restricted now.
  bool Restricted() const { return enforced && !type.empty() && type != "none"; }
};

/// The compatibility mode of a file that names none.
inline constexpr int32_t kCompatibilityModeWithoutSetting = 12;

/// One custom document property as the file stores it: the text of its value and the name of
/// the value's element without its "vt:" prefix ("lpwstr", "i4", "bool", "filetime", "r8", ...).
struct CustomProperty {
  std::u16string text;
  std::string valueType;

  friend bool operator==(const CustomProperty&, const CustomProperty&) = default;
};

/// The settings that reading and layout use.
struct Settings {
  bool evenAndOddHeaders = false;
  bool mirrorMargins = false;
  /// Two pages print on one sheet (w:printTwoOnOne).
  bool printTwoOnOne = false;
  bool updateFieldsOnOpen = false;
  int32_t defaultTabStopTwips = 720;
  /// Whether the file carries its TrueType fonts (w:embedTrueTypeFonts).
  bool embedTrueTypeFonts = false;
  /// The Word version whose layout rules the file asks for (w:compat's "compatibilityMode"
  /// setting); a file without one is taken as written for version 12, as Word takes it.
  int32_t compatibilityMode = kCompatibilityModeWithoutSetting;
  /// The font of the document's equations (m:mathPr's m:mathFont), Word's own when it names none.
  std::u16string mathFont = u"Cambria Math";
  /// Where notes are placed (w:footnotePr, w:endnotePr): "pageBottom" or "beneathText",
  /// "docEnd" or "sectEnd".
  std::string footnotePosition = "pageBottom";
  std::string endnotePosition = "docEnd";
  Protection protection;
  /// Custom document properties (docProps/custom.xml), by name.
  std::map<std::u16string, CustomProperty> customProperties;
};

}  // namespace standins::document
