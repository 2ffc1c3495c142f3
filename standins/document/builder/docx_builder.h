// A readable way for tests to make .docx packages in memory.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "standins/document/builder/fragment.h"

namespace standins::document::build {

/// What fragments add besides their own XML: notes, comments, relationships and extra parts.
struct BuildState {
  std::vector<std::string> footnotes, endnotes, comments;
  std::vector<std::pair<std::string, std::string>> relationships;  ///< id, type and target as XML
  std::vector<std::pair<std::string, std::string>> media;          ///< part name, bytes
  int32_t nextId = 1;
  /// A new relationship of the main part; returns its id.
  std::string Relate(const std::string& type, const std::string& target, bool external);
};

/// Builds a package, block by block:
///   DocxBuilder().Heading(1, "Title").Paragraph("Body with ", Bold("bold"), " text")
///                .Table({{"a", "b"}, {"c", "d"}}).Paragraph("See", Footnote("a note")).Bytes()
class DocxBuilder {
 public:
  DocxBuilder();

  template <typename... Fragments>
  DocxBuilder& Paragraph(const Fragments&... fragments) {
    return StyledParagraph("", {Fragment(fragments)...});
  }
  template <typename... Fragments>
  DocxBuilder& Heading(int level, const Fragments&... fragments) {
    return StyledParagraph("Heading" + std::to_string(level), {Fragment(fragments)...});
  }
  /// A paragraph in list `numId` (1 bullets, 2 decimal numbers) at `level`.
  template <typename... Fragments>
  DocxBuilder& ListItem(int numId, int level, const Fragments&... fragments) {
    return ListParagraph(numId, level, {Fragment(fragments)...});
  }
  DocxBuilder& StyledParagraph(const std::string& styleId, std::vector<Fragment> fragments,
                               const std::string& extraProperties = "");
  DocxBuilder& ListParagraph(int numId, int level, std::vector<Fragment> fragments);
  /// A table of plain cells; the first `headerRows` rows repeat on each page.
  DocxBuilder& Table(const std::vector<std::vector<std::string>>& rows, int headerRows = 0);
  /// Ends a section (its properties as XML, e.g. page size), then goes on in a new one.
  DocxBuilder& SectionBreak(const std::string& sectionProperties = "");
  /// More properties of the last section (line numbering, columns, ...), as XML.
  DocxBuilder& LastSection(const std::string& sectionProperties);
  /// Headers and footers of the last section: type "default", "first" or "even".
  DocxBuilder& Header(const Fragment& content, const std::string& type = "default");
  DocxBuilder& Footer(const Fragment& content, const std::string& type = "default");
  /// Block XML as it stands (a table with merges, a block content control, ...).
  DocxBuilder& RawBlock(const std::string& xml);
  /// A style element added to the styles part.
  DocxBuilder& Style(const std::string& xml);
  /// settings.xml content (w:documentProtection, ...).
  DocxBuilder& Settings(const std::string& xml);
  /// A theme part whose colour scheme holds these entries (<a:accent1><a:srgbClr .../></a:accent1>, ...).
  DocxBuilder& ThemeColors(const std::string& xml);
  /// The theme's format scheme: a:fillStyleLst, a:lnStyleLst, ... (written with the theme's colours).
  DocxBuilder& ThemeFormats(const std::string& xml);
  /// A font table part holding these w:font entries.
  DocxBuilder& FontTable(const std::string& xml);
  DocxBuilder& Title(const std::string& title);
  /// A custom document property (docProps/custom.xml); `valueType` names the value's element
  /// without its "vt:" prefix ("lpwstr", "i4", "bool", "filetime", "r8", ...).
  DocxBuilder& CustomProperty(const std::string& name, const std::string& valueType,
                              const std::string& value);
  /// The page background colour (<w:background w:color>), "RRGGBB".
  DocxBuilder& PageBackground(const std::string& hexColor);
  /// Writes the strict namespaces instead of the transitional ones.
  DocxBuilder& Strict();
  /// Adds list 3, whose items show a picture as their bullet (w:numPicBullet 0).
  DocxBuilder& PictureBullets();

  /// The package.
  std::string Bytes() const;

 private:
  std::string SectionProperties(const std::string& extra) const;

  mutable BuildState state_;
  std::string body_;
  std::string lastSection_;
  std::string styles_;
  std::string settings_;
  std::string themeColors_;
  std::string themeFormats_;
  std::string fontTable_;
  std::string title_;
  std::string customProperties_;  ///< the <property> elements of docProps/custom.xml
  int customPropertyCount_ = 0;
  std::string background_;
  bool pictureBullets_ = false;
  std::vector<std::pair<std::string, std::string>> headerFooterRefs_;   ///< this section's references
  std::vector<std::pair<std::string, std::string>> headerFooterParts_;  ///< part name, XML
  bool strict_ = false;
};

}  // namespace standins::document::build
