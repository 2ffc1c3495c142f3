/*
 * Builds the merged package by copying every part of the main package and rewriting only the main
 * part. That part is found through the package relationships, its body is emptied, and one filled
 * copy of the original blocks is appended per record, with section breaks between them. The other
 * parts pass through with their bytes unchanged, so relationship ids and styles used by the copies
 * still resolve.
 */
#include "standins/word/mailmerge/merge_package.h"

#include <cstring>
#include <pugixml.hpp>

#include "standins/document/package/xml_part.h"
#include "standins/document/package/zip_archive.h"
#include "standins/document/package/zip_writer.h"
#include "standins/word/core/errors.h"
#include "standins/word/mailmerge/merge_field_results.h"

namespace standins::word {
namespace {

constexpr char kPackageRelationships[] = "_rels/.rels";
// Only the end of the relationship type is compared, so the transitional and the strict form of
// the type both match.
constexpr char kOfficeDocumentType[] = "/officeDocument";

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

/// The name of the main part, from the package's relationships.
std::string MainPartName(document::ZipArchive& archive) {
  const std::optional<std::string> relationships = archive.Read(kPackageRelationships);
  pugi::xml_document xml;
  if (!relationships || !xml.load_string(relationships->c_str()))
    Fail(kCommandFailed, "the package has no relationships");
  for (pugi::xml_node relationship : xml.first_child().children()) {
    if (!EndsWith(relationship.attribute("Type").value(), kOfficeDocumentType)) continue;
    std::string target = relationship.attribute("Target").value();
    // Archive entry names have no leading slash, so the target "/word/document.xml" becomes
    // "word/document.xml".
    return target.starts_with('/') ? target.substr(1) : target;
  }
  Fail(kCommandFailed, "the package has no main document");
}

/// The section properties of a copy ending one record: the next record starts a new page.
void StartNextOnNewPage(pugi::xml_node sectionProperties) {
  pugi::xml_node type = sectionProperties.child("w:type");
  // A section without w:type already starts on a new page, so nothing is added for it.
  if (type) type.attribute("w:val").set_value("nextPage");
}

/// Ends a record's copy with a section break that carries the body's section properties.
void EndRecordWithSectionBreak(pugi::xml_node body, pugi::xml_node bodySection) {
  pugi::xml_node last = body.last_child();
  // A section break lives in the properties of a paragraph, so a record that ends in a table, for
  // example, gets an empty paragraph to carry it.
  if (!last || std::strcmp(last.name(), "w:p") != 0) last = body.append_child("w:p");
  pugi::xml_node properties = last.child("w:pPr");
  // The schema wants w:pPr as the first child of a paragraph, hence the prepend.
  if (!properties) properties = last.prepend_child("w:pPr");
  properties.remove_child("w:sectPr");
  StartNextOnNewPage(properties.append_copy(bodySection));
}

/// Bookmarks keep their names once: only the first record carries them.
void DropBookmarks(pugi::xml_node block) {
  for (const char* path : {".//w:bookmarkStart", ".//w:bookmarkEnd"}) {
    for (pugi::xpath_node found : block.select_nodes(path)) found.parent().remove_child(found.node());
  }
}

bool IsBookmarkMark(pugi::xml_node block) {
  return std::strcmp(block.name(), "w:bookmarkStart") == 0 || std::strcmp(block.name(), "w:bookmarkEnd") == 0;
}

void AppendRecord(pugi::xml_node body, const std::vector<pugi::xml_node>& blocks, const MergeRecord& record,
                  bool firstRecord, bool suppressBlankLines) {
  std::vector<pugi::xml_node> copies;
  for (pugi::xml_node block : blocks) {
    // DropBookmarks searches only below a block, so a bookmark mark that is itself a child of the
    // body has to be skipped here.
    if (!firstRecord && IsBookmarkMark(block)) continue;
    copies.push_back(body.append_copy(block));
    if (!firstRecord) DropBookmarks(copies.back());
  }
  // Filling comes last because it may remove a copied paragraph from the body, after which its
  // handle must not be used.
  for (pugi::xml_node copy : copies) FillMergeFields(copy, record, suppressBlankLines);
}

std::string MergeBody(const std::string& mainXml, const std::vector<MergeRecord>& records,
                      bool suppressBlankLines) {
  pugi::xml_document xml;
  // A run whose only text is a space (between two merge fields, say) keeps it.
  if (!xml.load_buffer(mainXml.data(), mainXml.size(), pugi::parse_full | pugi::parse_ws_pcdata_single))
    Fail(kCommandFailed, "the main document cannot be read");
  pugi::xml_node body = xml.document_element().child("w:body");
  pugi::xml_document original;
  // The blocks are handles into this second document, so they stay valid when the body is emptied
  // below and can be copied once per record.
  pugi::xml_node source = original.append_copy(body);
  const pugi::xml_node bodySection = source.child("w:sectPr");
  std::vector<pugi::xml_node> blocks;
  for (pugi::xml_node block : source.children())
    if (block != bodySection) blocks.push_back(block);
  body.remove_children();
  for (size_t index = 0; index < records.size(); ++index) {
    AppendRecord(body, blocks, records[index], index == 0, suppressBlankLines);
    // Three records get breaks after the first and second; the third is closed by the body's own
    // section properties.
    if (index + 1 < records.size() && bodySection) EndRecordWithSectionBreak(body, bodySection);
  }
  // A section's type says how that section itself begins, so the last record's properties need the
  // new page type too. They must be the last child of the body.
  if (bodySection) StartNextOnNewPage(body.append_copy(bodySection));
  return document::SerializedXmlPart(xml);
}

}  // namespace

std::string MergePackage(const std::string& mainPackage, const std::vector<MergeRecord>& records,
                         bool suppressBlankLines) {
  document::ZipArchive archive(mainPackage);
  const std::string mainPart = MainPartName(archive);
  document::ZipWriter writer;
  for (const std::string& name : archive.Names()) {
    std::optional<std::string> bytes = archive.Read(name);
    if (!bytes) Fail(kCommandFailed, "a part of the main document cannot be read");
    // Part names in a package are compared ignoring ASCII case, so a relationship may spell the
    // main part differently from the archive.
    if (document::LowerAscii(name) == document::LowerAscii(mainPart))
      *bytes = MergeBody(*bytes, records, suppressBlankLines);
    writer.Add(name, std::move(*bytes));
  }
  return writer.Finish();
}

}  // namespace standins::word
