/*
 * Opens a package held in memory and serves its parts, content types and relationships. The
 * constructor checks the leading bytes, opens the archive, reads the content types and then finds
 * the main part. Parsed trees and relationship lists are kept in maps under lower-cased part
 * names, so later requests reuse them and differences in case do not matter there. FirstOfType and
 * ById search the lists that RelationshipsOf builds, which in turn gets its XML through Xml.
 */
#include "standins/document/package/part_store.h"

#include <pugixml.hpp>

#include "standins/document/package/package_error.h"
#include "standins/document/package/part_name.h"
#include "standins/document/package/xml_part.h"
#include "standins/document/package/zip_archive.h"

namespace standins::document {
namespace {

constexpr std::string_view kZipMagic = "PK\x03\x04";
constexpr std::string_view kEmptyZipMagic = "PK\x05\x06";
constexpr std::string_view kCompoundFileMagic = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
// Written in the form that ShortRelationshipType produces, since it is compared with
// Relationship::type.
constexpr std::string_view kMainType = "officedocument";
constexpr std::string_view kMainContentType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
constexpr std::string_view kDefaultMainPart = "word/document.xml";
/// An OpenDocument package names its kind in a first, stored part.
constexpr std::string_view kOpenDocumentMimetypePart = "mimetype";
// The closing dot makes this a prefix for every kind of OpenDocument file, text or otherwise.
constexpr std::string_view kOpenDocumentMimetype = "application/vnd.oasis.opendocument.";

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

/// An encrypted package is a compound file with a stream named "EncryptedPackage" (UTF-16 in its directory).
bool NamesEncryptedPackage(std::string_view bytes) {
  // Each letter is followed by a zero byte, as in little-endian UTF-16. The string is built once
  // and searched for by length, so the zeros do not end it.
  static const std::string kName = [] {
    std::string name;
    for (char c : std::string_view("EncryptedPackage")) name += {c, '\0'};
    return name;
  }();
  return bytes.find(kName) != std::string_view::npos;
}

/// Refuses, with the reason, what is plainly not a zip package.
void SniffFormat(std::string_view bytes) {
  if (StartsWith(bytes, kZipMagic) || StartsWith(bytes, kEmptyZipMagic)) return;
  if (StartsWith(bytes, kCompoundFileMagic)) {
    // This has to come before the .doc message, because an encrypted .docx is a compound file too.
    if (NamesEncryptedPackage(bytes)) throw PackageError("the document is encrypted (password-protected)");
    throw PackageError("the file is a binary Word document (.doc), not a .docx package");
  }
  if (bytes.empty()) throw PackageError("the file is empty");
  if (StartsWith(bytes, "{\\rtf")) throw PackageError("the file is an RTF document, not a .docx package");
  throw PackageError("the file is not a .docx package");
}

std::string ExtensionOf(std::string_view partName) {
  const size_t dot = partName.rfind('.');
  const size_t slash = partName.rfind('/');
  // A dot in a folder name is no extension: "a.b/part" gives an empty string, while "_rels/.rels"
  // gives "rels".
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  return LowerAscii(partName.substr(dot + 1));
}

}  // namespace

std::string ShortRelationshipType(std::string_view typeUri) {
  const size_t slash = typeUri.rfind('/');
  std::string shortType = LowerAscii(slash == std::string_view::npos ? typeUri : typeUri.substr(slash + 1));
  // With case and dashes gone, "core-properties" and "coreProperties" both become
  // "coreproperties".
  std::erase(shortType, '-');
  return shortType;
}

PartStore::PartStore(std::string bytes) {
  SniffFormat(bytes);
  zip_ = std::make_unique<ZipArchive>(std::move(bytes));
  // The content types must be read before the main part is sought, because FindMainPart falls back
  // on overrides_.
  ReadContentTypes();
  FindMainPart();
}

// Defined here, where ZipArchive and pugi::xml_document are complete types, as the unique_ptr
// members need for deletion.
PartStore::~PartStore() = default;

void PartStore::ReadContentTypes() {
  pugi::xml_document* types = Xml("[Content_Types].xml");
  // A package without readable content types is not refused here; the main part can still be found
  // by relationship or by its usual name.
  if (!types) return;
  for (const pugi::xml_node& entry : types->document_element().children()) {
    const std::string_view name = entry.name();
    if (name == "Default")
      defaults_[LowerAscii(entry.attribute("Extension").value())] = entry.attribute("ContentType").value();
    if (name == "Override") {
      std::string part = entry.attribute("PartName").value();
      // Overrides name parts with a leading slash, whereas the names used in this class have none.
      if (!part.empty() && part.front() == '/') part.erase(0, 1);
      overrides_[LowerAscii(part)] = entry.attribute("ContentType").value();
    }
  }
}

void PartStore::FindMainPart() {
  // Only the first relationship of this type is considered. If it is external or its part is
  // absent, the search moves on to the content types and then to the default name.
  if (const Relationship* main = FirstOfType("", kMainType); main && !main->external && Has(main->target)) {
    mainPart_ = main->target;
    return;
  }
  for (const auto& [part, type] : overrides_) {
    if (type == kMainContentType && Has(part)) {
      mainPart_ = part;
      return;
    }
  }
  if (Has(kDefaultMainPart)) {
    mainPart_ = kDefaultMainPart;
    return;
  }
  // Tested last, so it only chooses the error message and never turns away a package in which a
  // main part was found.
  if (IsOpenDocument()) throw PackageError("this is an OpenDocument file, not a Word document");
  throw PackageError("the package has no main document part");
}

bool PartStore::IsOpenDocument() const {
  if (!Has(kOpenDocumentMimetypePart)) return false;
  const std::optional<std::string> mimetype = zip_->Read(kOpenDocumentMimetypePart);
  return mimetype && StartsWith(*mimetype, kOpenDocumentMimetype);
}

std::vector<std::string> PartStore::PartNames() const {
  std::vector<std::string> names;
  for (const std::string& name : zip_->Names()) {
    if (!name.empty() && name.back() != '/') names.push_back(name);
  }
  return names;
}

bool PartStore::Has(std::string_view partName) const { return zip_->Has(partName); }

std::optional<std::string> PartStore::Bytes(std::string_view partName) {
  std::optional<std::string> bytes = zip_->Read(partName);
  // The message is set on failure and not cleared on success, so LastError means something only
  // after a call that failed.
  if (!bytes) lastError_ = std::string(partName) + ": " + zip_->LastError();
  return bytes;
}

pugi::xml_document* PartStore::Xml(std::string_view partName) {
  const std::string key = LowerAscii(partName);
  // A null tree found here is a remembered failure, so the part is not read or parsed again.
  if (const auto found = trees_.find(key); found != trees_.end()) return found->second.get();
  const std::optional<std::string> bytes = Bytes(partName);
  // Missing bytes are passed as nullopt, which keeps an unreadable part distinct from an empty
  // one. The view borrows from the local string, which lives until Keep returns.
  return Keep(key, partName, bytes ? std::optional<std::string_view>(*bytes) : std::nullopt);
}

pugi::xml_document* PartStore::XmlFrom(std::string_view partName, std::string_view bytes) {
  const std::string key = LowerAscii(partName);
  if (const auto found = trees_.find(key); found != trees_.end()) return found->second.get();
  return Keep(key, partName, bytes);
}

/// Parses the part's bytes (none when they could not be read) and keeps the tree, or the failure.
pugi::xml_document* PartStore::Keep(const std::string& key, std::string_view partName,
                                    const std::optional<std::string_view>& bytes) {
  std::unique_ptr<pugi::xml_document> tree;
  if (bytes) {
    std::string reason;
    tree = ParseXmlPart(*bytes, reason);
    if (!tree) lastError_ = std::string(partName) + ": " + reason;
  }
  // The pointer is taken before the move, which leaves `tree` null. The map owns the document from
  // then on.
  pugi::xml_document* result = tree.get();
  trees_[key] = std::move(tree);
  return result;
}

void PartStore::ReplaceXml(std::string_view partName, std::unique_ptr<pugi::xml_document> tree) {
  // The old tree is destroyed, so pointers and nodes obtained from it must no longer be used.
  // Later calls to Xml return the new tree without reading the archive.
  trees_[LowerAscii(partName)] = std::move(tree);
}

pugi::xml_document& PartStore::NewXml() {
  // Each document has its own allocation, so the reference stays valid when the vector grows.
  // These trees have no part name, and Xml does not find them.
  return *made_.emplace_back(std::make_unique<pugi::xml_document>());
}

std::string PartStore::ContentType(std::string_view partName) const {
  // An override for the exact part wins over the default for its extension.
  if (const auto found = overrides_.find(LowerAscii(partName)); found != overrides_.end())
    return found->second;
  if (const auto found = defaults_.find(ExtensionOf(partName)); found != defaults_.end())
    return found->second;
  return {};
}

const std::vector<Relationship>& PartStore::RelationshipsOf(std::string_view partName) {
  const std::string key = LowerAscii(partName);
  if (const auto found = relationships_.find(key); found != relationships_.end()) return found->second;
  // The entry is created before anything is read, so a part without relationships is remembered
  // with an empty list. References into a std::map survive later insertions, which lets callers
  // hold on to the list.
  std::vector<Relationship>& list = relationships_[key];
  const std::string relsPart = partName.empty() ? "_rels/.rels" : RelationshipsPartOf(partName);
  pugi::xml_document* rels = Xml(relsPart);
  if (!rels) return list;
  for (const pugi::xml_node& entry : rels->document_element().children("Relationship")) {
    Relationship relationship;
    relationship.id = entry.attribute("Id").value();
    relationship.type = ShortRelationshipType(entry.attribute("Type").value());
    relationship.external = std::string_view(entry.attribute("TargetMode").value()) == "External";
    const std::string_view target = entry.attribute("Target").value();
    if (relationship.external) {
      // An external target is kept exactly as written, as it is not a part name.
      relationship.target = target;
    } else if (std::optional<std::string> resolved = ResolvePartName(partName, target)) {
      relationship.target = *resolved;
    } else {
      continue;  // a target outside the package is never followed
    }
    list.push_back(std::move(relationship));
  }
  return list;
}

const Relationship* PartStore::FirstOfType(std::string_view partName, std::string_view type) {
  for (const Relationship& relationship : RelationshipsOf(partName)) {
    // The pointer refers into the kept list, which is not changed once built, so it stays valid as
    // long as the store.
    if (relationship.type == type) return &relationship;
  }
  return nullptr;
}

const Relationship* PartStore::ById(std::string_view partName, std::string_view id) {
  for (const Relationship& relationship : RelationshipsOf(partName)) {
    // Ids are compared with case, and the first one wins if an id is repeated.
    if (relationship.id == id) return &relationship;
  }
  return nullptr;
}

}  // namespace standins::document
