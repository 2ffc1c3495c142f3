// The parts of a package: their bytes, content types, relationships and parsed trees.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace standins::document {

class ZipArchive;

/// A relationship of a part. `type` is the last segment of the type URI, lower-cased and without
/// dashes ("officedocument", "styles", "image", "hyperlink", "coreproperties"), the same for
/// transitional and strict files.
struct Relationship {
  std::string id;
  std::string type;
  std::string target;  ///< the resolved part name, or the address for an external target
  bool external = false;
};

/// The package as read; parts are inflated and parsed on first use and kept, so that the model's
/// RawXml handles stay valid. The main part's tree is replaced, once read, by what the model keeps of it.
class PartStore {
 public:
  /// Opens the package; throws PackageError with a one-line reason for what is not a .docx package.
  explicit PartStore(std::string bytes);
  PartStore(const PartStore&) = delete;
  PartStore& operator=(const PartStore&) = delete;
  ~PartStore();

  /// The main document part, found through the package's relationship.
  const std::string& MainPart() const { return mainPart_; }
  /// The part names, in archive order, without the zip's folder entries.
  std::vector<std::string> PartNames() const;
  bool Has(std::string_view partName) const;
  /// The part's bytes; nullopt when absent or refused.
  std::optional<std::string> Bytes(std::string_view partName);
  /// The parsed part; null when absent, refused or malformed (see LastError).
  pugi::xml_document* Xml(std::string_view partName);
  /// The part parsed from `bytes`, which the caller has just read through Bytes, so that a part
  /// looked at before it is parsed is inflated once; a tree parsed before wins.
  pugi::xml_document* XmlFrom(std::string_view partName, std::string_view bytes);
  /// Puts `tree` in place of the part's parsed tree, which goes.
  void ReplaceXml(std::string_view partName, std::unique_ptr<pugi::xml_document> tree);
  /// A new empty tree owned by the store, for parts made while saving.
  pugi::xml_document& NewXml();
  /// The reason the last Bytes or Xml call failed.
  const std::string& LastError() const { return lastError_; }
  std::string ContentType(std::string_view partName) const;
  /// The relationships of a part (of the package for "").
  const std::vector<Relationship>& RelationshipsOf(std::string_view partName);
  /// The first relationship of a part with the given type, or null.
  const Relationship* FirstOfType(std::string_view partName, std::string_view type);
  const Relationship* ById(std::string_view partName, std::string_view id);

 private:
  void ReadContentTypes();
  void FindMainPart();
  /// Whether the package is an OpenDocument one, which holds no Word document at all.
  bool IsOpenDocument() const;
  pugi::xml_document* Keep(const std::string& key, std::string_view partName,
                           const std::optional<std::string_view>& bytes);

  std::unique_ptr<ZipArchive> zip_;
  std::string mainPart_;
  std::map<std::string, std::string> defaults_;   ///< extension to content type
  std::map<std::string, std::string> overrides_;  ///< lower-cased part name to content type
  std::map<std::string, std::vector<Relationship>> relationships_;
  std::map<std::string, std::unique_ptr<pugi::xml_document>> trees_;
  std::vector<std::unique_ptr<pugi::xml_document>> made_;
  std::string lastError_;
};

/// The short type of a relationship type URI, as Relationship::type holds it.
std::string ShortRelationshipType(std::string_view typeUri);

}  // namespace standins::document
