/*
 * Builds a Word document in memory and returns it as the bytes of a zip package. The builder's
 * methods append XML text to members such as the body, styles and settings, while fragments write
 * their runs and leave notes, comments, media and relationships in the shared build state. Bytes()
 * then wraps the collected text in parts, lists them in the content types and relationships, and
 * zips them. Body calls take effect in the order they are made, and headers and footers must be
 * added before the section break that closes their section.
 */
#include "standins/document/builder/docx_builder.h"

#include "standins/document/package/zip_writer.h"

namespace standins::document::build {
namespace {

// Joined with a short type name: "header" gives the full relationship type for a header part.
constexpr char kRelationshipBase[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
// Each part made by Root declares all of these prefixes, so raw XML passed to the builder can use
// them without declaring them. Any other prefix must be declared in the passed XML itself.
constexpr char kNamespaces[] =
    " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
    " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
    " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
    " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\""
    " xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\""
    " xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\""
    " xmlns:v=\"urn:schemas-microsoft-com:vml\" xmlns:o=\"urn:schemas-microsoft-com:office:office\"";
constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr char kWordContentType[] = "application/vnd.openxmlformats-officedocument.wordprocessingml.";
constexpr char kCustomPropertiesContentType[] =
    "application/vnd.openxmlformats-officedocument.custom-properties+xml";
constexpr char kCustomPropertiesNamespace[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/custom-properties";
constexpr char kVariantTypesNamespace[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes";
/// The property set of user-defined document properties.
constexpr char kCustomPropertySet[] = "{D5CDD505-2E9C-101B-9397-08002B2CF9AE}";

// The parentheses make the first sum a std::string; without them two char arrays would be added,
// which does not compile. The name is given without its prefix: "hdr" yields a w:hdr root.
std::string Root(const std::string& name, const std::string& content) {
  return kDeclaration + ("<w:" + name) + kNamespaces + ">" + content + "</w:" + name + ">";
}

// The texts go in unescaped, so they must already be valid XML. Every style made here is based on
// Normal and returns to it for the next paragraph.
std::string ParagraphStyle(const std::string& id, const std::string& name, const std::string& properties,
                           const std::string& runProperties) {
  return "<w:style w:type=\"paragraph\" w:styleId=\"" + id + "\"><w:name w:val=\"" + name +
         "\"/><w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/><w:pPr>" + properties +
         "</w:pPr><w:rPr>" + runProperties + "</w:rPr></w:style>";
}

std::string Styles(const std::string& extra) {
  std::string styles =
      "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:asciiTheme=\"minorHAnsi\" "
      "w:hAnsiTheme=\"minorHAnsi\"/>"
      "<w:sz w:val=\"22\"/><w:lang w:val=\"en-US\"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing "
      "w:after=\"160\" w:line=\"259\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault></w:docDefaults>"
      "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name "
      "w:val=\"Normal\"/><w:qFormat/></w:style>"
      "<w:style w:type=\"character\" w:default=\"1\" w:styleId=\"DefaultParagraphFont\"><w:name "
      "w:val=\"Default "
      "Paragraph Font\"/></w:style>"
      "<w:style w:type=\"character\" w:styleId=\"Hyperlink\"><w:name w:val=\"Hyperlink\"/><w:rPr><w:color "
      "w:val=\"0563C1\" w:themeColor=\"hyperlink\"/><w:u w:val=\"single\"/></w:rPr></w:style>";
  // Sizes are in half points: level 1 gets 36 - 4 = 32, which is 16 pt, level 2 gets 28 and level
  // 3 gets 24. The outline level counts from zero, so Heading1 has outline level 0.
  for (int level = 1; level <= 3; ++level) {
    const std::string number = std::to_string(level);
    styles += ParagraphStyle("Heading" + number, "heading " + number,
                             "<w:keepNext/><w:outlineLvl w:val=\"" + std::to_string(level - 1) + "\"/>",
                             "<w:b/><w:sz w:val=\"" + std::to_string(36 - 4 * level) + "\"/>");
  }
  styles += ParagraphStyle("Title", "Title", "", "<w:sz w:val=\"56\"/>");
  // The caller's styles follow the built-in ones, so they can be based on them; they should use
  // ids not taken above.
  return Root("styles", styles + extra);
}

// Indents are in twentieths of a point and grow by half an inch per level: level 0 is at 720,
// level 1 at 1440, level 2 at 2160. The marker hangs 360 to the left of the text.
std::string Level(int level, const std::string& format, const std::string& text) {
  return "<w:lvl w:ilvl=\"" + std::to_string(level) + "\"><w:start w:val=\"1\"/><w:numFmt w:val=\"" + format +
         "\"/><w:lvlText w:val=\"" + text + "\"/><w:lvlJc w:val=\"left\"/><w:pPr><w:ind w:left=\"" +
         std::to_string(720 * (level + 1)) + "\" w:hanging=\"360\"/></w:pPr></w:lvl>";
}

/// The picture of w:numPicBullet 0 and a list whose first level shows it, as Word writes them.
constexpr char kPictureBulletImage[] = "media/bullet.png";
// This id is resolved in the relationships of numbering.xml, not in those of document.xml, so it
// cannot clash with the ids given out by Relate.
constexpr char kPictureBulletRelationship[] = "rIdBullet";

// The image is reached through r:id, so this definition works only together with the relationship
// part that Bytes() writes under the same pictureBullets_ flag.
std::string PictureBulletDefinition() {
  return std::string(
             "<w:numPicBullet w:numPicBulletId=\"0\"><w:pict><v:shape id=\"_x0000_i1025\" "
             "type=\"#_x0000_t75\" style=\"width:9pt;height:9pt\" o:bullet=\"t\"><v:imagedata r:id=\"") +
         kPictureBulletRelationship + "\" o:title=\"square bullet\"/></v:shape></w:pict></w:numPicBullet>";
}

// The level text is U+F0B7 in UTF-8, the bullet of the Symbol font, for readers that do not show
// the picture. lvlPicBulletId 0 refers to the numPicBulletId 0 of the definition above.
std::string PictureBulletList() {
  return "<w:abstractNum w:abstractNumId=\"3\"><w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/>"
         "<w:numFmt w:val=\"bullet\"/><w:lvlText w:val=\"\xEF\x82\xB7\"/><w:lvlPicBulletId w:val=\"0\"/>"
         "<w:lvlJc w:val=\"left\"/><w:pPr><w:ind w:left=\"720\" w:hanging=\"360\"/></w:pPr>"
         "<w:rPr><w:rFonts w:ascii=\"Symbol\" w:hAnsi=\"Symbol\" w:hint=\"default\"/></w:rPr></w:lvl>"
         "</w:abstractNum>";
}

/// List 1 has bullets; list 2 numbers "1.", "1.1.", "1.1.1."; list 3, when asked for, shows a
/// picture bullet.
std::string Numbering(bool pictureBullets) {
  std::string bullets = "<w:abstractNum w:abstractNumId=\"1\">";
  std::string numbers = "<w:abstractNum w:abstractNumId=\"2\">";
  std::string pattern;
  for (int level = 0; level < 3; ++level) {
    // These bytes are U+2022, the round bullet, in UTF-8.
    bullets += Level(level, "bullet", "\xE2\x80\xA2");
    // The pattern keeps growing from one level to the next: "%1.", then "%1.%2.", then
    // "%1.%2.%3.". Word puts the current number of each level in place of its %n, hence "1.1." on
    // the second level.
    pattern.push_back('%');
    pattern.append(std::to_string(level + 1));
    pattern.push_back('.');
    numbers += Level(level, "decimal", pattern);
  }
  const std::string pictures = pictureBullets ? PictureBulletDefinition() : std::string();
  const std::string pictureList = pictureBullets ? PictureBulletList() : std::string();
  const std::string pictureInstance =
      pictureBullets ? "<w:num w:numId=\"3\"><w:abstractNumId w:val=\"3\"/></w:num>" : "";
  // The order is fixed by the file format: picture bullets first, then all abstractNum elements,
  // then all num elements. Each num points to the abstract list of the same number.
  return Root("numbering", pictures + bullets + "</w:abstractNum>" + numbers + "</w:abstractNum>" +
                               pictureList +
                               "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"1\"/></w:num>"
                               "<w:num w:numId=\"2\"><w:abstractNumId w:val=\"2\"/></w:num>" +
                               pictureInstance);
}

// The two separator notes take the ids -1 and 0, so the notes passed in must use other ids. The
// kind also names the root by adding an "s": "footnote" gives w:footnotes.
std::string Notes(const char* kind, const std::vector<std::string>& notes) {
  const std::string element = kind;
  std::string content =
      "<w:" + element +
      " w:type=\"separator\" w:id=\"-1\"><w:p><w:r><w:separator/></w:r></w:p></w:" + element +
      "><w:" + element +
      " w:type=\"continuationSeparator\" w:id=\"0\"><w:p><w:r><w:continuationSeparator/></w:r></w:p></w:" +
      element + ">";
  for (const std::string& note : notes) content += note;
  return Root(element + "s", content);
}

// Part names in the content types start with a slash, while the zip entries have none; it is added
// here, so callers pass the entry name.
std::string Override(const std::string& part, const std::string& type) {
  return "<Override PartName=\"/" + part + "\" ContentType=\"" + type + "\"/>";
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

/// The same package in strict form: strict namespaces and relationship types.
void MakeStrict(std::string& xml) {
  ReplaceAll(xml, "http://schemas.openxmlformats.org/wordprocessingml/2006/main",
             "http://purl.oclc.org/ooxml/wordprocessingml/main");
  // Written without the final slash, this matches both the namespace of the r prefix and the start
  // of every relationship type built from kRelationshipBase.
  ReplaceAll(xml, "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
             "http://purl.oclc.org/ooxml/officeDocument/relationships");
  // Only the common start is replaced and the rest stays: the namespace ending in "2006/picture"
  // becomes the one ending in "drawingml/picture".
  ReplaceAll(xml, "http://schemas.openxmlformats.org/drawingml/2006/",
             "http://purl.oclc.org/ooxml/drawingml/");
}

}  // namespace

// Ids count up from rIdB1 and rely on entries only being added. The "rIdB" prefix keeps them apart
// from the "rIdP" ids that Bytes() gives to the fixed parts.
std::string BuildState::Relate(const std::string& type, const std::string& target, bool external) {
  const std::string id = "rIdB" + std::to_string(relationships.size() + 1);
  // The second text holds all attributes but the Id, ready for Bytes() to paste behind it. The
  // target goes in as given: relative to the word folder for a part, or a full address when
  // external.
  relationships.emplace_back(id, "Type=\"" + std::string(kRelationshipBase) + type + "\" Target=\"" + target +
                                     "\"" + (external ? " TargetMode=\"External\"" : ""));
  return id;
}

DocxBuilder::DocxBuilder() = default;

DocxBuilder& DocxBuilder::StyledParagraph(const std::string& styleId, std::vector<Fragment> fragments,
                                          const std::string& extraProperties) {
  body_ += "<w:p><w:pPr>";
  // The style reference must come first in the paragraph properties, so extra properties are added
  // after it. An empty style id leaves the paragraph in the default style.
  if (!styleId.empty()) body_ += "<w:pStyle w:val=\"" + styleId + "\"/>";
  body_ += extraProperties + "</w:pPr>";
  // Each fragment is written now, not in Bytes(), so the notes and relationships it registers
  // follow the order of the calls.
  for (const Fragment& fragment : fragments) body_ += fragment.write(state_);
  body_ += "</w:p>";
  return *this;
}

DocxBuilder& DocxBuilder::ListParagraph(int numId, int level, std::vector<Fragment> fragments) {
  // Levels count from zero: list 2 with level 1 shows numbers of the form "1.1.". List 3 exists
  // only if PictureBullets() is called on this builder, before or after this paragraph.
  return StyledParagraph("", std::move(fragments),
                         "<w:numPr><w:ilvl w:val=\"" + std::to_string(level) + "\"/><w:numId w:val=\"" +
                             std::to_string(numId) + "\"/></w:numPr>");
}

DocxBuilder& DocxBuilder::Table(const std::vector<std::vector<std::string>>& rows, int headerRows) {
  // The first row sets the number of grid columns, so the other rows should have as many cells.
  // The check for no rows keeps front() from being called on an empty vector.
  const size_t columns = rows.empty() ? 0 : rows.front().size();
  body_ +=
      "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblBorders><w:top w:val=\"single\" w:sz=\"4\"/>"
      "<w:bottom w:val=\"single\" w:sz=\"4\"/><w:insideH w:val=\"single\" "
      "w:sz=\"4\"/></w:tblBorders></w:tblPr>"
      "<w:tblGrid>";
  for (size_t i = 0; i < columns; ++i) body_ += "<w:gridCol w:w=\"2000\"/>";
  body_ += "</w:tblGrid>";
  for (size_t r = 0; r < rows.size(); ++r) {
    body_ += "<w:tr>";
    // Word repeats rows marked this way at the top of each page. With headerRows 1 only row 0 is
    // marked. The index is cast to int so that a negative count marks none; compared as unsigned,
    // it would mark them all.
    if (static_cast<int>(r) < headerRows) body_ += "<w:trPr><w:tblHeader/></w:trPr>";
    for (const std::string& text : rows[r]) {
      // Every cell gets a paragraph even for an empty text, since Word treats a cell without one
      // as damaged.
      body_ += "<w:tc><w:tcPr><w:tcW w:w=\"2000\" w:type=\"dxa\"/></w:tcPr><w:p>" +
               Fragment(text).write(state_) + "</w:p></w:tc>";
    }
    body_ += "</w:tr>";
  }
  body_ += "</w:tbl>";
  return *this;
}

// Builds the sectPr for both section breaks and the last section. It reads the pending header and
// footer references without clearing them, which lets the const Bytes() use it repeatedly.
std::string DocxBuilder::SectionProperties(const std::string& extra) const {
  std::string properties = "<w:sectPr>";
  // The references come first because the file format wants them ahead of the page settings.
  for (const auto& [element, attributes] : headerFooterRefs_)
    properties += "<w:" + element + " " + attributes + "/>";
  // A page size or margin element in the given XML is found by its name and suppresses the
  // default. Otherwise the page is 12240 by 15840 twentieths of a point, which is 8.5 by 11
  // inches, with margins of 1440, one inch.
  const bool hasSize = extra.find("w:pgSz") != std::string::npos;
  properties += extra;
  if (!hasSize) properties += "<w:pgSz w:w=\"12240\" w:h=\"15840\"/>";
  if (extra.find("w:pgMar") == std::string::npos) {
    properties +=
        "<w:pgMar w:top=\"1440\" w:right=\"1440\" w:bottom=\"1440\" w:left=\"1440\" w:header=\"720\" "
        "w:footer=\"720\" w:gutter=\"0\"/>";
  }
  return properties + "</w:sectPr>";
}

DocxBuilder& DocxBuilder::SectionBreak(const std::string& sectionProperties) {
  // In this format a section's properties sit in its last paragraph, so they describe the content
  // before the break, not after it.
  body_ += "<w:p><w:pPr>" + SectionProperties(sectionProperties) + "</w:pPr></w:p>";
  // The references belong to the section just closed. Word lets a following section without its
  // own take over the previous section's headers and footers.
  headerFooterRefs_.clear();
  return *this;
}

DocxBuilder& DocxBuilder::LastSection(const std::string& sectionProperties) {
  // Kept until Bytes() writes it at the end of the body, so this may be called at any time; a
  // second call replaces the first.
  lastSection_ = sectionProperties;
  return *this;
}

DocxBuilder& DocxBuilder::Header(const Fragment& content, const std::string& type) {
  // Headers and footers share one counter: a header followed by a footer become header1.xml and
  // footer2.xml. The numbers are unique, though not consecutive within a kind.
  const std::string part = "header" + std::to_string(headerFooterParts_.size() + 1) + ".xml";
  headerFooterParts_.emplace_back("word/" + part, Root("hdr", "<w:p>" + content.write(state_) + "</w:p>"));
  // The reference waits here for the next section break, or for the last section if no break
  // follows. The type is Word's own word for it, such as "default", "first" or "even".
  headerFooterRefs_.emplace_back(
      "headerReference", "w:type=\"" + type + "\" r:id=\"" + state_.Relate("header", part, false) + "\"");
  return *this;
}

DocxBuilder& DocxBuilder::Footer(const Fragment& content, const std::string& type) {
  const std::string part = "footer" + std::to_string(headerFooterParts_.size() + 1) + ".xml";
  headerFooterParts_.emplace_back("word/" + part, Root("ftr", "<w:p>" + content.write(state_) + "</w:p>"));
  headerFooterRefs_.emplace_back(
      "footerReference", "w:type=\"" + type + "\" r:id=\"" + state_.Relate("footer", part, false) + "\"");
  return *this;
}

DocxBuilder& DocxBuilder::RawBlock(const std::string& xml) {
  // The XML goes straight into the body, so it must be complete block elements such as paragraphs
  // or tables.
  body_ += xml;
  return *this;
}

DocxBuilder& DocxBuilder::Style(const std::string& xml) {
  styles_ += xml;
  return *this;
}

DocxBuilder& DocxBuilder::ThemeColors(const std::string& xml) {
  // A non-empty text here is what makes Bytes() write a theme part at all.
  themeColors_ += xml;
  return *this;
}

DocxBuilder& DocxBuilder::ThemeFormats(const std::string& xml) {
  // Formats are written inside the theme part only, so they take effect together with
  // ThemeColors().
  themeFormats_ += xml;
  return *this;
}

DocxBuilder& DocxBuilder::FontTable(const std::string& xml) {
  fontTable_ += xml;
  return *this;
}

DocxBuilder& DocxBuilder::Settings(const std::string& xml) {
  settings_ += xml;
  return *this;
}

DocxBuilder& DocxBuilder::Title(const std::string& title) {
  // Stored as plain text; Bytes() escapes it when writing the core properties.
  title_ = title;
  return *this;
}

DocxBuilder& DocxBuilder::CustomProperty(const std::string& name, const std::string& valueType,
                                         const std::string& value) {
  // Property ids start at 2, as the file format asks.
  const int id = 2 + customPropertyCount_++;
  // The value type becomes an element name, so "lpwstr" gives a vt:lpwstr element; unlike the name
  // and value it is not escaped. The first property gets pid 2, the second 3.
  customProperties_ += "<property fmtid=\"" + std::string(kCustomPropertySet) + "\" pid=\"" +
                       std::to_string(id) + "\" name=\"" + Escaped(name) + "\"><vt:" + valueType + ">" +
                       Escaped(value) + "</vt:" + valueType + "></property>";
  return *this;
}

DocxBuilder& DocxBuilder::PageBackground(const std::string& hexColor) {
  // Bytes() puts this ahead of w:body, where the format expects it.
  background_ = "<w:background w:color=\"" + hexColor + "\"/>";
  return *this;
}

DocxBuilder& DocxBuilder::Strict() {
  // Only a flag: the texts are converted in Bytes(), so content added before and after this call
  // is treated alike.
  strict_ = true;
  return *this;
}

DocxBuilder& DocxBuilder::PictureBullets() {
  pictureBullets_ = true;
  return *this;
}

// Assembles the package from copies and changes nothing in the builder, so it can be called again
// after more content is added. An optional part has to appear three times under the same
// condition: in the content types, in a relationships part and as the part itself.
std::string DocxBuilder::Bytes() const {
  const std::string wordType = kWordContentType;
  std::vector<std::pair<std::string, std::string>> parts;
  // The extension defaults cover pictures and relationship parts. An XML part would otherwise
  // count as plain application/xml, so those Word must recognise are listed one by one.
  std::string types =
      std::string(kDeclaration) +
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default "
      "Extension=\"rels\" "
      "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default Extension=\"xml\" "
      "ContentType=\"application/xml\"/><Default Extension=\"png\" ContentType=\"image/png\"/>"
      "<Default Extension=\"gif\" ContentType=\"image/gif\"/><Default Extension=\"emf\" "
      "ContentType=\"image/x-emf\"/><Default Extension=\"wmf\" ContentType=\"image/x-wmf\"/>" +
      Override("word/document.xml", wordType + "document.main+xml") +
      Override("word/styles.xml", wordType + "styles+xml") +
      Override("word/numbering.xml", wordType + "numbering+xml") +
      Override("word/settings.xml", wordType + "settings+xml") +
      Override("word/footnotes.xml", wordType + "footnotes+xml") +
      Override("word/endnotes.xml", wordType + "endnotes+xml") +
      Override("word/comments.xml", wordType + "comments+xml") +
      Override("docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml") +
      (customProperties_.empty() ? std::string()
                                 : Override("docProps/custom.xml", kCustomPropertiesContentType));
  if (!themeColors_.empty())
    types += Override("word/theme/theme1.xml", "application/vnd.openxmlformats-officedocument.theme+xml");
  if (!fontTable_.empty()) types += Override("word/fontTable.xml", wordType + "fontTable+xml");
  for (const auto& [name, xml] : headerFooterParts_) {
    // The file name tells the two apart: "word/header1.xml" gets the header type,
    // "word/footer2.xml" the footer type.
    types +=
        Override(name, wordType + (name.find("header") != std::string::npos ? "header+xml" : "footer+xml"));
  }
  // Media is mostly covered by the extension defaults, but charts are XML files kept in the same
  // list and need an entry of their own.
  for (const auto& [name, bytes] : state_.media) {
    if (name.starts_with("word/charts/"))
      types += Override(name, "application/vnd.openxmlformats-officedocument.drawingml.chart+xml");
  }
  types += "</Types>";
  parts.emplace_back("[Content_Types].xml", types);
  parts.emplace_back(
      "_rels/.rels",
      std::string(kDeclaration) +
          "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" Type=\"" +
          kRelationshipBase +
          "officeDocument\" Target=\"word/document.xml\"/><Relationship Id=\"rId2\" "
          "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/"
          "core-properties\" Target=\"docProps/core.xml\"/>" +
          (customProperties_.empty() ? std::string()
                                     : "<Relationship Id=\"rId3\" Type=\"" + std::string(kRelationshipBase) +
                                           "custom-properties\" Target=\"docProps/custom.xml\"/>") +
          "</Relationships>");
  parts.emplace_back(
      "word/document.xml",
      Root("document", background_ + "<w:body>" + body_ + SectionProperties(lastSection_) + "</w:body>"));
  std::string relationships =
      std::string(kDeclaration) +
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  // These six parts are written for every document, even when they have no content, so their
  // relationships need no condition. The type name also forms the id, as in rIdPstyles.
  for (const auto& [type, part] :
       std::vector<std::pair<std::string, std::string>>{{"styles", "styles.xml"},
                                                        {"numbering", "numbering.xml"},
                                                        {"settings", "settings.xml"},
                                                        {"footnotes", "footnotes.xml"},
                                                        {"endnotes", "endnotes.xml"},
                                                        {"comments", "comments.xml"}}) {
    relationships += "<Relationship Id=\"rIdP" + type + "\" Type=\"" + kRelationshipBase + type +
                     "\" Target=\"" + part + "\"/>";
  }
  if (!themeColors_.empty())
    relationships += "<Relationship Id=\"rIdPtheme\" Type=\"" + std::string(kRelationshipBase) +
                     "theme\" Target=\"theme/theme1.xml\"/>";
  if (!fontTable_.empty())
    relationships += "<Relationship Id=\"rIdPfontTable\" Type=\"" + std::string(kRelationshipBase) +
                     "fontTable\" Target=\"fontTable.xml\"/>";
  // These are the entries Relate collected, so the ids already written into the body and the
  // section properties resolve here.
  for (const auto& [id, rest] : state_.relationships)
    relationships += "<Relationship Id=\"" + id + "\" " + rest + "/>";
  parts.emplace_back("word/_rels/document.xml.rels", relationships + "</Relationships>");
  parts.emplace_back("word/styles.xml", Styles(styles_));
  parts.emplace_back("word/numbering.xml", Numbering(pictureBullets_));
  // Relationships are looked up per part, so the bullet picture needs a file beside numbering.xml.
  // Its target is relative to the word folder, which is why the picture is added below with
  // "word/" in front.
  if (pictureBullets_) {
    parts.emplace_back(
        "word/_rels/numbering.xml.rels",
        std::string(kDeclaration) +
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"" +
            kPictureBulletRelationship + "\" Type=\"" + kRelationshipBase + "image\" Target=\"" +
            kPictureBulletImage + "\"/></Relationships>");
  }
  parts.emplace_back("word/settings.xml", Root("settings", settings_));
  if (!fontTable_.empty()) parts.emplace_back("word/fontTable.xml", Root("fonts", fontTable_));
  if (!themeColors_.empty()) {
    parts.emplace_back(
        "word/theme/theme1.xml",
        std::string(kDeclaration) +
            "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
            "name=\"Theme\"><a:themeElements><a:clrScheme name=\"Colours\">" +
            themeColors_ + "</a:clrScheme>" +
            (themeFormats_.empty() ? std::string()
                                   : "<a:fmtScheme name=\"Formats\">" + themeFormats_ + "</a:fmtScheme>") +
            "</a:themeElements></a:theme>");
  }
  parts.emplace_back("word/footnotes.xml", Notes("footnote", state_.footnotes));
  parts.emplace_back("word/endnotes.xml", Notes("endnote", state_.endnotes));
  std::string comments;
  // Each comment arrives as a finished element, so joining them is enough; without any, the part
  // is just an empty root.
  for (const std::string& comment : state_.comments) comments += comment;
  parts.emplace_back("word/comments.xml", Root("comments", comments));
  parts.emplace_back(
      "docProps/core.xml",
      std::string(kDeclaration) +
          "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/"
          "core-properties\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>" +
          Escaped(title_) + "</dc:title></cp:coreProperties>");
  if (!customProperties_.empty()) {
    parts.emplace_back("docProps/custom.xml", std::string(kDeclaration) + "<Properties xmlns=\"" +
                                                  kCustomPropertiesNamespace + "\" xmlns:vt=\"" +
                                                  kVariantTypesNamespace + "\">" + customProperties_ +
                                                  "</Properties>");
  }
  for (const auto& part : headerFooterParts_) parts.push_back(part);
  ZipWriter zip;
  // The conversion runs over every text part, relationship files included, so the types in them
  // match the namespaces. The binding is a non-const reference because the copies in parts are
  // edited in place.
  for (auto& [name, xml] : parts) {
    if (strict_) MakeStrict(xml);
    zip.Add(name, xml);
  }
  // Media goes in after the loop, so its bytes are stored as given, also in strict form; a text
  // replacement could damage binary data.
  for (const auto& [name, bytes] : state_.media) zip.Add(name, bytes);
  if (pictureBullets_) zip.Add(std::string("word/") + kPictureBulletImage, TinyPng());
  return zip.Finish();
}

}  // namespace standins::document::build
