// Part names: resolving a relationship's target against the part that holds it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace standins::document {

/// The folder of a part name ("word/document.xml" gives "word/").
std::string FolderOf(std::string_view partName);
/// Resolves a relative or absolute target against `sourcePart`; nullopt for a target that would
/// leave the package ("../../x") or is not a plain part name.
std::optional<std::string> ResolvePartName(std::string_view sourcePart, std::string_view target);
/// The relationships part of a part ("word/document.xml" gives "word/_rels/document.xml.rels").
std::string RelationshipsPartOf(std::string_view partName);

}  // namespace standins::document
