/*
 * Puts parts and relationships added by edits into the map of made parts. Added bytes go in as
 * they are, while the content types and the main part's relationships are copied from the package,
 * or started empty, and extended. Names the package lacks are also listed in newNames, since
 * saving otherwise goes through the names already in the store.
 */
#include "standins/document/write/package_additions_writer.h"

#include <string_view>

#include <pugixml.hpp>

#include "standins/document/model/document.h"
#include "standins/document/package/part_name.h"
#include "standins/document/package/part_store.h"
#include "standins/document/package/xml_part.h"
#include "standins/document/package/zip_archive.h"

namespace standins::document {
namespace {

constexpr char kContentTypesPart[] = "[Content_Types].xml";
constexpr char kContentTypesNamespace[] = "http://schemas.openxmlformats.org/package/2006/content-types";
constexpr char kRelationshipsNamespace[] = "http://schemas.openxmlformats.org/package/2006/relationships";

/// A copy of a part's tree, or a new one with a root element in a namespace.
void CopyOrStart(PartStore& parts, const std::string& name, const char* root, const char* ns,
                 pugi::xml_document& tree) {
  if (const pugi::xml_document* source = parts.Xml(name)) {
    // reset makes a deep copy, so entries appended later do not reach the tree held by the store.
    tree.reset(*source);
    return;
  }
  pugi::xml_node declaration = tree.append_child(pugi::node_declaration);
  declaration.append_attribute("version").set_value("1.0");
  declaration.append_attribute("encoding").set_value("UTF-8");
  declaration.append_attribute("standalone").set_value("yes");
  tree.append_child(root).append_attribute("xmlns").set_value(ns);
}

// Part names are compared without regard to ASCII case, as package part names are. Only Override
// entries count; a Default for the extension does not stop an explicit entry from being added.
bool HasOverride(const pugi::xml_node& types, const std::string& partName) {
  for (const pugi::xml_node& entry : types.children("Override"))
    if (LowerAscii(entry.attribute("PartName").value()) == LowerAscii(partName)) return true;
  return false;
}

void WriteContentTypes(Document& document, std::map<std::string, std::string>& made) {
  PartStore& parts = document.Parts();
  pugi::xml_document tree;
  CopyOrStart(parts, kContentTypesPart, "Types", kContentTypesNamespace, tree);
  pugi::xml_node types = tree.document_element();
  for (const AddedPart& part : document.Additions().Parts()) {
    // Content types name parts from the package root, so word/a.xml is listed as /word/a.xml.
    const std::string partName = "/" + part.name;
    if (HasOverride(types, partName)) continue;
    pugi::xml_node entry = types.append_child("Override");
    entry.append_attribute("PartName").set_value(partName.c_str());
    entry.append_attribute("ContentType").set_value(part.contentType.c_str());
  }
  made[LowerAscii(kContentTypesPart)] = SerializedXmlPart(tree);
}

void WriteMainRelationships(Document& document, std::map<std::string, std::string>& made,
                            std::vector<std::string>& newNames) {
  PartStore& parts = document.Parts();
  const std::string relsPart = RelationshipsPartOf(parts.MainPart());
  // A main part that had no relationships so far gets a new part for them, which must be listed to
  // be packed.
  if (!parts.Has(relsPart)) newNames.push_back(relsPart);
  pugi::xml_document tree;
  CopyOrStart(parts, relsPart, "Relationships", kRelationshipsNamespace, tree);
  for (const AddedRelationship& added : document.Additions().Relationships()) {
    pugi::xml_node entry = tree.document_element().append_child("Relationship");
    // Ids are written as given, so they must already differ from those in the copied tree.
    entry.append_attribute("Id").set_value(added.id.c_str());
    entry.append_attribute("Type").set_value(added.typeUri.c_str());
    entry.append_attribute("Target").set_value(added.target.c_str());
  }
  made[LowerAscii(relsPart)] = SerializedXmlPart(tree);
}

}  // namespace

void WritePackageAdditions(Document& document, std::map<std::string, std::string>& made,
                           std::vector<std::string>& newNames) {
  const PackageAdditions& additions = document.Additions();
  // Without additions both the map and the names stay untouched, and the content types are saved
  // as read.
  if (additions.Parts().empty() && additions.Relationships().empty()) return;
  for (const AddedPart& part : additions.Parts()) {
    made[LowerAscii(part.name)] = part.bytes;
    // A part the package already holds is only replaced through the map; listing it too would pack
    // it twice.
    if (!document.Parts().Has(part.name)) newNames.push_back(part.name);
  }
  WriteContentTypes(document, made);
  if (!additions.Relationships().empty()) WriteMainRelationships(document, made, newNames);
}

}  // namespace standins::document
