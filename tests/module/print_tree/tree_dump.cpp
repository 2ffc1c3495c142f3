/*
 * Turns a PDF structure tree into indented text that tests compare as a whole string. The walk
 * goes from the tree root down through the kids, writing a line per element with its type,
 * language and attribute objects. Attribute values pass through two functions that call each other
 * for nested dictionaries and arrays, with a depth count that stops the recursion. Keys,
 * attributes and kids keep the order in which the library lists them, so a change of order changes
 * the dump.
 */
#include "tests/module/print_tree/tree_dump.h"

#include <fmt/format.h>

#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/struct_read.h"

namespace print_tree_test {

using vlmx::AtomText;
using vlmx::CallHost;

namespace {

// Fixed numbers carry 16 fraction bits, so 98304 becomes 1.5. The g format drops trailing zeros
// and a whole value prints as 1.
std::string NumberText(pdf::Fixed value) { return fmt::format("{:g}", static_cast<double>(value) / 65536.0); }

/// Nested dictionaries are shown this deep; page and parent links are left out, as they lead
/// back up.
constexpr int kMaxDepth = 3;

// Declared ahead because dictionaries and values format each other.
std::string ValueText(pdf::Object value, int depth);

std::string DictionaryText(pdf::Object dictionary, int depth = 0) {
  std::string text;
  const int32_t count = CallHost(pdf::PdfObj::DictKeyCount, dictionary);
  for (int32_t i = 0; i < count; ++i) {
    const pdf::Atom key = CallHost(pdf::PdfObj::DictKeyAt, dictionary, i);
    const std::string name = AtomText(key);
    // The owner is left out here because AttributesText already writes it before the brace.
    if (name == "O" || name == "P" || name == "Parent") continue;
    // Tests the text and not the index, since the first key may have been skipped.
    if (!text.empty()) text += ' ';
    // An attribute's entries start at depth 1. A dictionary met at depth 3 is still opened, but
    // its entries would be at depth 4 and show as "...".
    text += name + "=" + ValueText(CallHost(pdf::PdfObj::DictGet, dictionary, key), depth + 1);
  }
  return text;
}

std::string AttributesText(pdf::Element element) {
  std::string text;
  const int32_t count = CallHost(pdf::StructRead::AttributeObjectCount, element);
  for (int32_t i = 0; i < count; ++i) {
    const pdf::Object attribute = CallHost(pdf::StructRead::AttributeObjectAt, element, i);
    // Doubled braces are literal ones, giving " Table{ColSpan=1 RowSpan=1}".
    text += fmt::format(" {}{{{}}}", AtomText(CallHost(pdf::StructRead::AttributeOwner, attribute)),
                        DictionaryText(attribute));
  }
  return text;
}

std::string LanguageText(pdf::Element element) {
  const pdf::Object language = CallHost(pdf::PdfObj::DictGet, element, vlmx::MakeAtom("Lang"));
  // An element without a /Lang string adds nothing to its line.
  if (CallHost(pdf::PdfObj::Type, language) != pdf::ObjectType::String) return {};
  return " Lang=" + DumpValue(language);
}

}  // namespace

std::string DumpValue(pdf::Object value) { return ValueText(value, 0); }

namespace {

std::string ValueText(pdf::Object value, int depth) {
  if (depth > kMaxDepth) return "...";
  switch (CallHost(pdf::PdfObj::Type, value)) {
    case pdf::ObjectType::Integer:
      return std::to_string(CallHost(pdf::PdfObj::IntegerValue, value));
    case pdf::ObjectType::Real:
      return NumberText(CallHost(pdf::PdfObj::FixedValue, value));
    case pdf::ObjectType::Boolean:
      return CallHost(pdf::PdfObj::BooleanValue, value) ? "true" : "false";
    case pdf::ObjectType::Name:
      return std::string("/") + AtomText(CallHost(pdf::PdfObj::NameAtom, value));
    case pdf::ObjectType::String: {
      int32_t length = 0;
      char* bytes = CallHost(pdf::PdfObj::StringBytes, value, &length);
      // Copies by length, as the bytes may include zeros, and does so before the library's buffer
      // is freed.
      const std::string text(bytes, static_cast<size_t>(length));
      CallHost(pdf::PendSupport::Free, bytes);
      return "(" + text + ")";
    }
    case pdf::ObjectType::Array: {
      std::string text = "[";
      const int32_t count = CallHost(pdf::PdfObj::ArrayLength, value);
      for (int32_t i = 0; i < count; ++i)
        text += (i == 0 ? "" : " ") + ValueText(CallHost(pdf::PdfObj::ArrayGet, value, i), depth + 1);
      return text + "]";
    }
    case pdf::ObjectType::Dictionary:
      return "<<" + DictionaryText(value, depth) + ">>";
    // Null and other kinds still leave a visible mark.
    default:
      return "?";
  }
}

}  // namespace

std::string DumpElement(pdf::Element element, int depth) {
  std::string text = std::string(static_cast<size_t>(depth) * 2, ' ') +
                     AtomText(CallHost(pdf::StructRead::Type, element)) + LanguageText(element) +
                     AttributesText(element) + "\n";
  const int32_t kids = CallHost(pdf::StructRead::KidCount, element);
  for (int32_t i = 0; i < kids; ++i) {
    pdf::Element kid;
    pdf::ContentObject content;
    const pdf::Atom kind = CallHost(pdf::StructRead::KidAt, element, i, &kid, &content, nullptr);
    // Page content among the kids gets no line.
    if (std::string(AtomText(kind)) == "StructElem") text += DumpElement(kid, depth + 1);
  }
  return text;
}

std::string DumpTree(pdf::Document document) {
  pdf::Element root;
  if (!CallHost(pdf::StructRead::Root, document, &root)) return {};
  std::string text;
  const int32_t kids = CallHost(pdf::StructRead::RootKidCount, root);
  for (int32_t i = 0; i < kids; ++i) {
    pdf::Element kid;
    CallHost(pdf::StructRead::RootKidAt, root, i, &kid);
    // The root itself has no line, so its kids start unindented.
    text += DumpElement(kid);
  }
  return text;
}

}  // namespace print_tree_test
