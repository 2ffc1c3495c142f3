#include "module/styling/tidy_tree_copy.h"

#include <tidy/tidybuffio.h>

#include <string_view>

namespace vlmx {

namespace {

using tinyxml2::XMLElement;
using tinyxml2::XMLNode;

/// libtidy prints a no-break space in a value as this entity, which tinyxml2 does not know and
/// keeps as text.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
/// What libtidy's printer wraps script and style content in, or leaves as it is.
constexpr std::string_view kCdataStart = "<![CDATA[";
constexpr std::string_view kCdataEnd = "]]>";

/// A name tinyxml2 reads back as one name.
bool IsXmlName(const char* name) {
  if (name == nullptr || !tinyxml2::XMLUtil::IsNameStartChar(static_cast<unsigned char>(*name))) return false;
  for (const char* c = name + 1; *c != '\0'; ++c)
    if (!tinyxml2::XMLUtil::IsNameChar(static_cast<unsigned char>(*c))) return false;
  return true;
}

/// A value that comes back unchanged through the printer's escaping and tinyxml2's entities
/// and line-end normalisation.
bool ReadsBackAsItIs(std::string_view value) {
  return value.find('\r') == std::string_view::npos && value.find(kNoBreakSpace) == std::string_view::npos;
}

bool IsElementNode(TidyNode node) {
  const TidyNodeType type = tidyNodeGetType(node);
  return type == TidyNode_Start || type == TidyNode_StartEnd;
}

/// Nodes the printer leaves out (comments are hidden) or that are only text.
bool IsSkippedNode(TidyNode node) {
  const TidyNodeType type = tidyNodeGetType(node);
  return type == TidyNode_Text || type == TidyNode_Comment || type == TidyNode_DocType;
}

bool IsRawTextElement(TidyNode node) {
  const TidyTagId id = tidyNodeGetId(node);
  return id == TidyTag_SCRIPT || id == TidyTag_STYLE;
}

/// Whether the raw text of a script or style could close or open the CDATA section it is printed in.
bool HoldsCdataDelimiter(TidyDoc tidy, TidyNode element) {
  for (TidyNode child = tidyGetChild(element); child != nullptr; child = tidyGetNext(child)) {
    if (tidyNodeGetType(child) != TidyNode_Text) continue;
    TidyBuffer text{};
    tidyBufInit(&text);
    tidyNodeGetValue(tidy, child, &text);
    const std::string_view view(reinterpret_cast<const char*>(text.bp), text.size);
    const bool holds =
        view.find(kCdataStart) != std::string_view::npos || view.find(kCdataEnd) != std::string_view::npos;
    tidyBufFree(&text);
    if (holds) return true;
  }
  return false;
}

bool CopyAttributes(TidyNode node, XMLElement* element) {
  for (TidyAttr attribute = tidyAttrFirst(node); attribute != nullptr; attribute = tidyAttrNext(attribute)) {
    const char* name = tidyAttrName(attribute);
    const char* value = tidyAttrValue(attribute);
    if (value == nullptr || !IsXmlName(name) || !ReadsBackAsItIs(value)) return false;
    if (element->FindAttribute(name) != nullptr) return false;
    element->SetAttribute(name, value);
  }
  return true;
}

class ElementCopier {
 public:
  ElementCopier(TidyDoc tidy, tinyxml2::XMLDocument& xml) : tidy_(tidy), xml_(xml) {}

  bool CopyChildren(TidyNode parent, XMLNode* into) {
    for (TidyNode child = tidyGetChild(parent); child != nullptr; child = tidyGetNext(child)) {
      if (IsSkippedNode(child)) continue;
      if (!IsElementNode(child) || !CopyElement(child, into)) return false;
    }
    return true;
  }

 private:
  bool CopyElement(TidyNode node, XMLNode* into) {
    const char* name = tidyNodeGetName(node);
    if (!IsXmlName(name)) return false;
    if (IsRawTextElement(node) && HoldsCdataDelimiter(tidy_, node)) return false;
    XMLElement* element = xml_.NewElement(name);
    into->InsertEndChild(element);
    return CopyAttributes(node, element) && CopyChildren(node, element);
  }

  TidyDoc tidy_;
  tinyxml2::XMLDocument& xml_;
};

}  // namespace

bool CopyTidyElements(TidyDoc tidy, tinyxml2::XMLDocument& xml) {
  if (ElementCopier(tidy, xml).CopyChildren(tidyGetRoot(tidy), &xml)) return true;
  xml.Clear();
  return false;
}

}  // namespace vlmx
