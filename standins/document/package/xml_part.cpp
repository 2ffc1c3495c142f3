#include "standins/document/package/xml_part.h"

#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "standins/document/package/limits.h"
#include "standins/document/package/namespaces.h"

namespace standins::document {
namespace {

// Whitespace-only text is kept where it is an element's only content (<w:t> </w:t>).
constexpr unsigned kParseOptions =
    (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_doctype;
constexpr std::string_view kXmlns = "xmlns";

/// Prefix to URI, as declared by an element and its ancestors.
using Scope = std::map<std::string, std::string, std::less<>>;

std::string_view PrefixOf(std::string_view qualified) {
  const size_t colon = qualified.find(':');
  return colon == std::string_view::npos ? std::string_view{} : qualified.substr(0, colon);
}

std::string_view LocalOf(std::string_view qualified) {
  const size_t colon = qualified.find(':');
  return colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
}

using SharedScope = std::shared_ptr<const Scope>;

/// Whether an attribute declares a namespace; the first letter settles it for nearly all.
bool IsDeclaration(const pugi::xml_attribute& attribute) {
  const char* name = attribute.name();
  if (name[0] != 'x') return false;
  const std::string_view whole = name;
  return whole == kXmlns || whole.substr(0, 6) == "xmlns:";
}

// The walks over every element step through attributes one by one: a range of them costs several
// times as much to make as the few attributes an element has.

bool Declares(const pugi::xml_node& element) {
  for (pugi::xml_attribute attribute = element.first_attribute(); attribute;
       attribute = attribute.next_attribute()) {
    if (IsDeclaration(attribute)) return true;
  }
  return false;
}

/// The parent's scope, or a copy with the element's declarations added when it has any.
SharedScope ScopeOf(const pugi::xml_node& element, const SharedScope& parent) {
  if (!Declares(element)) return parent;
  auto scope = std::make_shared<Scope>(*parent);
  for (const pugi::xml_attribute& attribute : element.attributes()) {
    const std::string_view name = attribute.name();
    if (name == kXmlns) (*scope)[""] = attribute.value();
    if (name.substr(0, 6) == "xmlns:") (*scope)[std::string(name.substr(6))] = attribute.value();
  }
  return scope;
}

/// The prefix a qualified name should be read under: canonical for known namespaces, the file's own
/// for others (renamed when it would collide with a canonical one).
std::string TargetPrefix(std::string_view prefix, const Scope& scope) {
  const auto found = scope.find(prefix);
  if (found == scope.end()) return std::string(prefix);
  const std::string_view canonical = ns::CanonicalPrefix(found->second);
  if (!canonical.empty()) return std::string(canonical);
  if (!prefix.empty() && !ns::UriOfPrefix(prefix).empty()) return std::string(prefix) + "_";
  return std::string(prefix);
}

void RenameQualified(pugi::xml_node& element, const Scope& scope) {
  const std::string_view name = element.name();
  const std::string_view prefix = PrefixOf(name);
  const std::string target = TargetPrefix(prefix, scope);
  if (target == prefix) return;
  const std::string local(LocalOf(name));
  element.set_name(target.empty() ? local.c_str() : (target + ":" + local).c_str());
}

void RenameAttributes(pugi::xml_node& element, const Scope& scope) {
  for (pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view name = attribute.name();
    const std::string_view prefix = PrefixOf(name);
    if (prefix.empty() || prefix == kXmlns || prefix == "xml") continue;
    const std::string target = TargetPrefix(prefix, scope);
    if (target != prefix) attribute.set_name((target + ":" + std::string(LocalOf(name))).c_str());
  }
}

/// Drops declarations of known namespaces (the root declares them again) and renames colliding ones.
void RewriteDeclarations(pugi::xml_node& element) {
  std::vector<pugi::xml_attribute> known;
  for (pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view name = attribute.name();
    if (name != kXmlns && name.substr(0, 6) != "xmlns:") continue;
    const std::string_view prefix = name == kXmlns ? std::string_view{} : name.substr(6);
    if (!ns::CanonicalPrefix(attribute.value()).empty()) {
      if (!prefix.empty()) known.push_back(attribute);
    } else if (!prefix.empty() && !ns::UriOfPrefix(prefix).empty()) {
      attribute.set_name(("xmlns:" + std::string(prefix) + "_").c_str());
    }
  }
  for (const pugi::xml_attribute& attribute : known) element.remove_attribute(attribute);
}

struct Frame {
  pugi::xml_node element;
  SharedScope scope;
};

/// Renames every element and attribute, walking the tree without recursion.
void Canonicalise(pugi::xml_document& document, std::map<std::string, std::string>& used) {
  std::vector<Frame> stack;
  const auto empty = std::make_shared<const Scope>();
  stack.push_back({document.document_element(), ScopeOf(document.document_element(), empty)});
  while (!stack.empty()) {
    Frame frame = std::move(stack.back());
    stack.pop_back();
    RenameQualified(frame.element, *frame.scope);
    RenameAttributes(frame.element, *frame.scope);
    if (Declares(frame.element)) {
      for (const auto& [prefix, uri] : *frame.scope) {
        const std::string_view canonical = ns::CanonicalPrefix(uri);
        if (!canonical.empty()) used.emplace(canonical, ns::UriOfPrefix(canonical));
      }
      RewriteDeclarations(frame.element);
    }
    for (pugi::xml_node child = frame.element.last_child(); child; child = child.previous_sibling()) {
      if (child.type() == pugi::node_element) stack.push_back({child, ScopeOf(child, frame.scope)});
    }
  }
}

/// What one walk over a parsed part finds before anything is renamed.
struct Survey {
  int32_t depth = 0;
  /// The elements that declare namespaces, in no particular order.
  std::vector<pugi::xml_node> declaring;
  /// Whether every declaration binds its prefix to the name it is read under, so nothing is renamed.
  bool keepsEveryPrefix = true;
};

/// Whether a declaration leaves the names under it as they are: its prefix is the canonical one of
/// its namespace, or the namespace is foreign and the prefix is no canonical one.
bool KeepsItsPrefix(const pugi::xml_attribute& declaration) {
  const std::string_view name = declaration.name();
  const std::string_view prefix = name == kXmlns ? std::string_view{} : name.substr(6);
  const std::string_view canonical = ns::CanonicalPrefix(declaration.value());
  if (!canonical.empty()) return canonical == prefix;
  return prefix.empty() || ns::UriOfPrefix(prefix).empty();
}

void NoteDeclarations(const pugi::xml_node& element, Survey& survey) {
  bool declares = false;
  for (pugi::xml_attribute attribute = element.first_attribute(); attribute;
       attribute = attribute.next_attribute()) {
    if (!IsDeclaration(attribute)) continue;
    declares = true;
    if (!KeepsItsPrefix(attribute)) survey.keepsEveryPrefix = false;
  }
  if (declares) survey.declaring.push_back(element);
}

/// Walks the tree without recursion; stops going deeper once the part nests past the limit.
Survey SurveyOf(const pugi::xml_document& document) {
  Survey survey;
  std::vector<std::pair<pugi::xml_node, int32_t>> stack{{document.document_element(), 1}};
  while (!stack.empty()) {
    auto [node, depth] = stack.back();
    stack.pop_back();
    survey.depth = std::max(survey.depth, depth);
    if (survey.depth > limits::kXmlDepth) return survey;
    NoteDeclarations(node, survey);
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (child.type() == pugi::node_element) stack.emplace_back(child, depth + 1);
    }
  }
  return survey;
}

/// Where no name changes, only the declarations do: known ones move to the root.
void CanonicaliseDeclarations(const std::vector<pugi::xml_node>& declaring,
                              std::map<std::string, std::string>& used) {
  for (pugi::xml_node element : declaring) {
    const SharedScope scope = ScopeOf(element, std::make_shared<const Scope>());
    for (const auto& [prefix, uri] : *scope) {
      const std::string_view canonical = ns::CanonicalPrefix(uri);
      if (!canonical.empty()) used.emplace(canonical, ns::UriOfPrefix(canonical));
    }
    RewriteDeclarations(element);
  }
}

void DeclareAtRoot(pugi::xml_node root, const std::map<std::string, std::string>& used) {
  for (const auto& [prefix, uri] : used) {
    const std::string name = "xmlns:" + prefix;
    if (!root.attribute(name.c_str())) root.append_attribute(name.c_str()).set_value(uri.c_str());
  }
}

}  // namespace

std::unique_ptr<pugi::xml_document> ParseXmlPart(std::string_view bytes, std::string& reason) {
  auto document = std::make_unique<pugi::xml_document>();
  const pugi::xml_parse_result result = document->load_buffer(bytes.data(), bytes.size(), kParseOptions);
  if (!result) {
    reason = std::string("the XML is not well-formed (") + result.description() + ")";
    return nullptr;
  }
  if (!document->document_element()) {
    reason = "the XML has no root element";
    return nullptr;
  }
  const Survey survey = SurveyOf(*document);
  if (survey.depth > limits::kXmlDepth) {
    reason = "the XML nests too deeply";
    return nullptr;
  }
  std::map<std::string, std::string> used;
  if (survey.keepsEveryPrefix) {
    CanonicaliseDeclarations(survey.declaring, used);
  } else {
    Canonicalise(*document, used);
  }
  DeclareAtRoot(document->document_element(), used);
  return document;
}

pugi::xml_node AppendShallowCopy(pugi::xml_node parent, const pugi::xml_node& element) {
  pugi::xml_node copy = parent.append_child(element.name());
  for (const pugi::xml_attribute& attribute : element.attributes()) copy.append_copy(attribute);
  return copy;
}

std::string SerializedXmlPart(const pugi::xml_document& tree) {
  std::ostringstream out;
  tree.save(out, "", pugi::format_raw, pugi::encoding_utf8);
  return out.str();
}

}  // namespace standins::document
