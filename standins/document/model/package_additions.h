// Parts that edits add to the package (embedded controls' data), with the main part's
// relationships to them; saving writes them with their content types.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace standins::document {

class PartStore;

/// A part made after the package was read.
struct AddedPart {
  std::string name;  ///< the part name, without a leading '/'
  std::string contentType;
  std::string bytes;
};

/// A relationship of the main part made after the package was read.
struct AddedRelationship {
  std::string id;
  std::string typeUri;
  std::string target;  ///< relative to the main part's folder
};

/// What the model adds to the package; parts put again replace their bytes.
class PackageAdditions {
 public:
  /// Puts a part, or replaces the bytes of one put before.
  void PutPart(std::string_view name, std::string_view contentType, std::string bytes);
  /// The part put under a name (compared ignoring ASCII case), or null.
  const AddedPart* Part(std::string_view name) const;
  /// A relationship of the main part to a part; returns its id, unused in the package.
  std::string RelateFromMain(PartStore& parts, std::string_view typeUri, std::string_view target);
  /// A part name of the form prefix + N + suffix that neither the package nor an addition holds.
  std::string FreePartName(const PartStore& parts, std::string_view prefix, std::string_view suffix) const;

  const std::vector<AddedPart>& Parts() const { return parts_; }
  const std::vector<AddedRelationship>& Relationships() const { return relationships_; }

 private:
  std::vector<AddedPart> parts_;
  std::vector<AddedRelationship> relationships_;
};

}  // namespace standins::document
