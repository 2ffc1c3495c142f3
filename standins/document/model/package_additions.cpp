/*
 * Collects parts and main-part relationships made by edits, and picks names and ids that clash
 * neither with the package nor with earlier additions.
 */
#include "standins/document/model/package_additions.h"

#include <algorithm>

#include "standins/document/package/part_store.h"
#include "standins/document/package/zip_archive.h"

namespace standins::document {

void PackageAdditions::PutPart(std::string_view name, std::string_view contentType, std::string bytes) {
  for (AddedPart& part : parts_) {
    // A match ignoring ASCII case replaces type and bytes but keeps the name as first spelled.
    // Only earlier additions are searched, not the package.
    if (LowerAscii(part.name) != LowerAscii(name)) continue;
    part.contentType = contentType;
    part.bytes = std::move(bytes);
    return;
  }
  parts_.push_back({std::string(name), std::string(contentType), std::move(bytes)});
}

const AddedPart* PackageAdditions::Part(std::string_view name) const {
  const auto found = std::find_if(parts_.begin(), parts_.end(), [&](const AddedPart& part) {
    return LowerAscii(part.name) == LowerAscii(name);
  });
  // Points into the vector, so a later PutPart that adds a part can leave it dangling.
  return found == parts_.end() ? nullptr : &*found;
}

std::string PackageAdditions::RelateFromMain(PartStore& parts, std::string_view typeUri,
                                             std::string_view target) {
  const auto& existing = parts.RelationshipsOf(parts.MainPart());
  auto taken = [&](const std::string& id) {
    return std::any_of(existing.begin(), existing.end(), [&](const Relationship& r) { return r.id == id; }) ||
           std::any_of(relationships_.begin(), relationships_.end(),
                       [&](const AddedRelationship& r) { return r.id == id; });
  };
  std::string id;
  // Starts past the number of known relationships: with 3 read and 1 added, the first try ends in
  // 5. Ids already taken are stepped over. Each call adds a new relationship, even for a target
  // related before.
  for (size_t n = existing.size() + relationships_.size() + 1;; ++n) {
    id = "rIdVlmx" + std::to_string(n);
    if (!taken(id)) break;
  }
  relationships_.push_back({id, std::string(typeUri), std::string(target)});
  return id;
}

std::string PackageAdditions::FreePartName(const PartStore& parts, std::string_view prefix,
                                           std::string_view suffix) const {
  for (int n = 1;; ++n) {
    std::string name = std::string(prefix) + std::to_string(n) + std::string(suffix);
    // The name is not reserved: a second call gives the same one until PutPart has stored a part
    // under it.
    if (!parts.Has(name) && Part(name) == nullptr) return name;
  }
}

}  // namespace standins::document
