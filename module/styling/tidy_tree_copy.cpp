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

/// Whether an attribute of the same name comes before `attribute` on its element.
bool RepeatsAnEarlierName(TidyNode node, TidyAttr attribute) {
  const std::string_view name = tidyAttrName(attribute);
  for (TidyAttr earlier = tidyAttrFirst(node); earlier != attribute; earlier = tidyAttrNext(earlier))
    if (name == tidyAttrName(earlier)) return true;
  return false;
}

bool HasCopyableAttributes(TidyNode node) {
  for (TidyAttr attribute = tidyAttrFirst(node); attribute != nullptr; attribute = tidyAttrNext(attribute)) {
    const char* value = tidyAttrValue(attribute);
    if (value == nullptr || !IsXmlName(tidyAttrName(attribute)) || !ReadsBackAsItIs(value)) return false;
    if (RepeatsAnEarlierName(node, attribute)) return false;
  }
  return true;
}

/// Whether every node under `parent` can be copied as it would read back once printed.
bool HasCopyableChildren(TidyDoc tidy, TidyNode parent) {
  for (TidyNode child = tidyGetChild(parent); child != nullptr; child = tidyGetNext(child)) {
    if (IsSkippedNode(child)) continue;
    if (!IsElementNode(child) || !IsXmlName(tidyNodeGetName(child))) return false;
    if (IsRawTextElement(child) && HoldsCdataDelimiter(tidy, child)) return false;
    if (!HasCopyableAttributes(child) || !HasCopyableChildren(tidy, child)) return false;
  }
  return true;
}

/// Copies a checked tree into the document and frees each node of the tree once it is copied,
/// so that the whole of both trees is never held at once.
class ElementMover {
 public:
  ElementMover(TidyDoc tidy, tinyxml2::XMLDocument& xml) : tidy_(tidy), xml_(xml) {}

  void MoveChildren(TidyNode parent, XMLNode* into) {
    TidyNode child = tidyGetChild(parent);
    while (child != nullptr) {
      if (IsElementNode(child)) MoveElement(child, into);
      child = tidyDiscardElement(tidy_, child);
    }
  }

 private:
  void MoveElement(TidyNode node, XMLNode* into) {
    XMLElement* element = xml_.NewElement(tidyNodeGetName(node));
    into->InsertEndChild(element);
    for (TidyAttr attribute = tidyAttrFirst(node); attribute != nullptr; attribute = tidyAttrNext(attribute))
      element->SetAttribute(tidyAttrName(attribute), tidyAttrValue(attribute));
    MoveChildren(node, element);
  }

  TidyDoc tidy_;
  tinyxml2::XMLDocument& xml_;
};

}  // namespace

bool CopyTidyElements(TidyDoc tidy, tinyxml2::XMLDocument& xml) {
  if (!IsCopyableTidyTree(tidy)) return false;
  MoveTidyChildren(tidy, tidyGetRoot(tidy), xml, &xml);
  return true;
}

bool IsCopyableTidyTree(TidyDoc tidy) { return HasCopyableChildren(tidy, tidyGetRoot(tidy)); }

void MoveTidyChildren(TidyDoc tidy, TidyNode parent, tinyxml2::XMLDocument& xml, tinyxml2::XMLNode* into) {
  ElementMover(tidy, xml).MoveChildren(parent, into);
}

}  // namespace vlmx
