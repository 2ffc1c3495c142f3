// Parsing an XML part safely and reading it under canonical namespace prefixes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace standins::document {

/// Parses a part. No document type is read and no entity beyond XML's own is expanded, so nothing
/// outside the package is ever opened. Elements of known namespaces are renamed to their canonical
/// prefixes (strict files read like transitional ones). Returns null, with `reason` set, for a part
/// that is not well-formed or nests deeper than limits::kXmlDepth.
std::unique_ptr<pugi::xml_document> ParseXmlPart(std::string_view bytes, std::string& reason);

/// Appends an element with the name and attributes of `element`, and none of its children.
pugi::xml_node AppendShallowCopy(pugi::xml_node parent, const pugi::xml_node& element);

/// The bytes of a part's tree as the package stores them: UTF-8, no indentation.
std::string SerializedXmlPart(const pugi::xml_document& tree);

}  // namespace standins::document
