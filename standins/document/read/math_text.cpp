/*
 * Walks an equation's tree depth first and writes its text as one line. Append picks the notation
 * by element name, and AppendGroup collects an operand apart before deciding on brackets; elements
 * without a rule of their own just pass on their children's text.
 */
#include "standins/document/read/math_text.h"

#include <string_view>

#include "standins/document/package/limits.h"
#include "standins/document/read/xml_values.h"

namespace standins::document {
namespace {

void Append(const pugi::xml_node& node, std::u16string& out, int32_t depth);

void AppendChildren(const pugi::xml_node& node, std::u16string& out, int32_t depth) {
  for (const pugi::xml_node& child : node.children()) Append(child, out, depth + 1);
}

void AppendGroup(const pugi::xml_node& node, std::u16string& out, int32_t depth) {
  std::u16string inner;
  AppendChildren(node, inner, depth);
  // The brackets depend on the length in UTF-16 units: a numerator 12 over x gives (12)/x, while
  // an empty or one-unit operand stays bare.
  if (inner.size() > 1) {
    out += u'(' + inner + u')';
  } else {
    out += inner;
  }
}

void Append(const pugi::xml_node& node, std::u16string& out, int32_t depth) {
  // Stops the mutual recursion of Append and AppendChildren on deeply nested input; what lies
  // deeper adds no text.
  if (depth > limits::kXmlDepth) return;
  const std::string_view name = node.name();
  if (name == "m:t") {
    out += xml::Utf16(node.text().get());
  } else if (name == "m:f") {
    AppendGroup(node.child("m:num"), out, depth);
    out += u'/';
    AppendGroup(node.child("m:den"), out, depth);
  } else if (name == "m:sup") {
    out += u'^';
    AppendGroup(node, out, depth);
  } else if (name == "m:sub") {
    out += u'_';
    AppendGroup(node, out, depth);
  } else if (name == "m:rad") {
    out += u'\u221A';
    AppendGroup(node.child("m:e"), out, depth);
  } else if (name.substr(0, 2) == "m:" && name.size() > 2 && name.substr(name.size() - 2) == "Pr") {
    // Properties carry no text.
  } else {
    AppendChildren(node, out, depth);
  }
}

}  // namespace

std::u16string LinearMathText(const pugi::xml_node& math) {
  std::u16string out;
  Append(math, out, 0);
  return out;
}

}  // namespace standins::document
