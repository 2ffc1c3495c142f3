/*
 * Prints a PDF's structure tree as indented text, one line per element, for tests to compare.
 * DumpTagTree hands each top-level element to a Dumper, which writes the element's line and then
 * recurses into its children. Text comes from the marked content under an element: each run's
 * bytes are cut into character codes and looked up in the font's ToUnicode map, which is parsed
 * once per font and cached. The options decide what follows the type name on a line.
 */
#include "standins/engine/testing/tag_tree_dump.h"

#include <cctype>
#include <map>
#include <string_view>
#include <vector>

#include "platform/pdf/core_hft.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/struct_read.h"
#include "standins/engine/host/engine_tables.h"

namespace standins::engine::testing {
namespace {

// Encodes by the size of the unit: U+0041 stays one byte, U+00E9 becomes C3 A9, and units from
// 0x800 up take three bytes.
std::string Utf8(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Expects hex digits only. Setting bit 0x20 lowers a letter's case, so "1F" and "1f" both give 1 *
// 16 + 15 = 31.
uint32_t HexValue(std::string_view hex) {
  uint32_t value = 0;
  for (char c : hex)
    value = value * 16 + static_cast<uint32_t>(
                             std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (c | 0x20) - 'a' + 10);
  return value;
}

/// The bfchar mappings of a ToUnicode CMap: code to text.
std::map<uint32_t, std::u16string> ReadToUnicode(const std::string& cmap) {
  std::map<uint32_t, std::u16string> map;
  std::vector<std::string> hexes;
  for (size_t section = cmap.find("beginbfchar"); section != std::string::npos;
       section = cmap.find("beginbfchar", section + 1)) {
    // Without an end marker this is npos, and the scan runs to the last '<' in the data.
    const size_t sectionEnd = cmap.find("endbfchar", section);
    for (size_t at = cmap.find('<', section); at != std::string::npos && at < sectionEnd;
         at = cmap.find('<', at + 1)) {
      const size_t close = cmap.find('>', at);
      if (close == std::string::npos) break;
      hexes.push_back(cmap.substr(at + 1, close - at - 1));
      // Resumes after the closing bracket, so each string is taken once.
      at = close;
    }
  }
  // Codes and texts alternate.
  for (size_t i = 0; i + 1 < hexes.size(); i += 2) {
    std::u16string text;
    // Four digits make one UTF-16 unit, so a single code can stand for several characters:
    // "00660069" gives "fi".
    for (size_t j = 0; j + 3 < hexes[i + 1].size(); j += 4)
      text += static_cast<char16_t>(HexValue(hexes[i + 1].substr(j, 4)));
    map[HexValue(hexes[i])] = text;
  }
  return map;
}

// How to read the bytes of a font's text: the width of a code, and the text for each code.
struct FontText {
  int codeBytes = 1;
  std::map<uint32_t, std::u16string> texts;
};

// Results are cached by the font's handle value. The returned reference stays valid as more fonts
// are added, because a std::map does not move its entries.
const FontText& TextOfFont(pdf::Object font) {
  static std::map<uint64_t, FontText> cache;
  auto [slot, added] = cache.try_emplace(font.Value());
  if (!added) return slot->second;
  const auto& tables = Tables();
  const pdf::Object subtype = tables.Call(pdf::PdfObj::DictGetByKey, font, "Subtype");
  // Composite (Type0) fonts are read with two-byte codes, the rest with one-byte codes.
  slot->second.codeBytes =
      std::string_view(tables.Call(pdf::CoreHFT::AtomText, tables.Call(pdf::PdfObj::NameAtom, subtype))) ==
              "Type0"
          ? 2
          : 1;
  const pdf::Object map = tables.Call(pdf::PdfObj::DictGetByKey, font, "ToUnicode");
  // A font without a ToUnicode stream keeps an empty map, so its runs decode to no text.
  if (tables.Call(pdf::PdfObj::Type, map) == pdf::ObjectType::Stream) {
    // The first call, with no buffer, only asks for the length; the second fills the string.
    std::string data(static_cast<size_t>(tables.Call(pdf::PdfObj::StreamData, map, nullptr, 0)), '\0');
    tables.Call(pdf::PdfObj::StreamData, map, data.data(), static_cast<int64_t>(data.size()));
    slot->second.texts = ReadToUnicode(data);
  }
  return slot->second;
}

std::u16string RunText(pdf::ContentObject text, int32_t run) {
  const auto& tables = Tables();
  const int32_t count = tables.Call(pdf::PageEditRead::RunByteCount, text, pdf::kByRun, run);
  std::string bytes(static_cast<size_t>(count), '\0');
  tables.Call(pdf::PageEditRead::RunBytes, text, pdf::kByRun, run, bytes.data());
  const pdf::ContentFont font = tables.Call(pdf::PageEditRead::RunFont, text, pdf::kByRun, run);
  pdf::Object dictionary;
  if (!tables.Call(pdf::PageEditRead::FontObject, font, &dictionary)) return {};
  const FontText& fontText = TextOfFont(dictionary);
  std::u16string decoded;
  // Stops before an incomplete code, so a lone last byte of a two-byte font is never read past.
  for (size_t i = 0; i + fontText.codeBytes <= bytes.size(); i += static_cast<size_t>(fontText.codeBytes)) {
    uint32_t code = static_cast<uint8_t>(bytes[i]);
    // The high byte comes first: 01 2C is code 0x012C.
    if (fontText.codeBytes == 2) code = (code << 8) | static_cast<uint8_t>(bytes[i + 1]);
    const auto found = fontText.texts.find(code);
    // A code the map lacks adds nothing to the text.
    if (found != fontText.texts.end()) decoded += found->second;
  }
  return decoded;
}

// Joins the text in content order and descends into nested containers. Other kinds of object add
// nothing.
std::u16string ContentText(pdf::Content content) {
  const auto& tables = Tables();
  std::u16string text;
  for (int32_t i = 0; i < tables.Call(pdf::PageEditRead::ObjectCount, content); ++i) {
    const pdf::ContentObject object = tables.Call(pdf::PageEditRead::ObjectAt, content, i);
    const pdf::ContentKind kind = tables.Call(pdf::PageEditRead::Kind, object);
    if (kind == pdf::ContentKind::Text) {
      for (int32_t r = 0; r < tables.Call(pdf::PageEditRead::RunCount, object); ++r)
        text += RunText(object, r);
    } else if (kind == pdf::ContentKind::Container) {
      text += ContentText(tables.Call(pdf::PageEditRead::ContainerContent, object));
    }
  }
  return text;
}

// Gathers the lines of one dump in a single string as it walks down the tree.
class Dumper {
 public:
  explicit Dumper(const DumpOptions& options) : options_(options) {}

  // Children are collected first and visited only after the element's own line is written, so a
  // parent always stands above its children, each level two spaces further in. Text split over
  // several pieces of marked content is joined on that one line.
  void Element(pdf::Element element, int depth) {
    const auto& tables = Tables();
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    line += tables.Call(pdf::CoreHFT::AtomText, tables.Call(pdf::StructRead::Type, element));
    std::u16string text;
    std::vector<pdf::Element> kids;
    int32_t references = 0;
    for (int32_t i = 0; i < tables.Call(pdf::StructRead::KidCount, element); ++i) {
      pdf::Element kid;
      pdf::ContentObject content;
      // The returned kind tells which output was filled: the child element or the content.
      const std::string kind = tables.Call(
          pdf::CoreHFT::AtomText, tables.Call(pdf::StructRead::KidAt, element, i, &kid, &content, nullptr));
      if (kind == "StructElem") kids.push_back(kid);
      if (kind == "MC") text += ContentText(tables.Call(pdf::PageEditRead::ContainerContent, content));
      if (kind == "OBJR") ++references;
    }
    if (options_.text && !text.empty()) line += " \"" + Utf8(text) + "\"";
    if (options_.alternateText && tables.Call(pdf::StructRead::HasAltText, element))
      line += " [alt: " + AltText(element) + "]";
    // Marks that there are references, not how many: three still print one OBJR.
    if (options_.objectReferences && references > 0) line += " OBJR";
    if (options_.languages) line += LanguageText(element);
    // A default view means that no styles were asked for.
    if (options_.styles != pdf::DynamicView()) line += StyleText(options_.styles, element);
    out_ += line + "\n";
    for (pdf::Element kid : kids) Element(kid, depth + 1);
  }

  // Moves the text out, so it is called once, after the last element.
  std::string Take() { return std::move(out_); }

 private:
  static std::string StyleText(pdf::DynamicView view, pdf::Element element) {
    const pdf::ViewStyle style = Tables().Call(pdf::FTDocCreationPrivate::ElementStyle, view, element);
    // An element without a style prints nothing, while one whose queries all go unanswered prints
    // " {}".
    if (style == pdf::ViewStyle()) return {};
    std::string parts;
    const auto add = [&](const char* name, int32_t query) {
      const char* answer = Tables().Call(pdf::FTDocCreationPrivate::StyleQueryText, style, query);
      if (answer == nullptr) return;
      if (!parts.empty()) parts += ", ";
      parts += name;
      parts += answer;
    };
    add("size ", pdf::kQueryFontSize);
    add("weight ", pdf::kQueryFontWeight);
    // The decoration's answer stands without a label.
    add("", pdf::kQueryTextDecoration);
    return " {" + parts + "}";
  }

  static std::string LanguageText(pdf::Element element) {
    const auto& tables = Tables();
    const pdf::Object language = tables.Call(pdf::PdfObj::DictGetByKey, element, "Lang");
    // Covers a missing entry too: only a string is printed.
    if (tables.Call(pdf::PdfObj::Type, language) != pdf::ObjectType::String) return {};
    int32_t length = 0;
    char* bytes = tables.Call(pdf::PdfObj::StringBytes, language, &length);
    const std::string text(bytes, static_cast<size_t>(length));
    // The bytes were allocated by the library and go back through its own Free, after the copy
    // above is made.
    tables.Call(pdf::PendSupport::Free, static_cast<void*>(bytes));
    return " [lang: " + TextOfString(text) + "]";
  }

  static std::string AltText(pdf::Element element) {
    // Asks for the length alone; the second call reads the text.
    const int32_t size = Tables().Call(pdf::StructRead::AltTextBytes, element, nullptr, 0);
    // The buffer's size counts the room for the terminating zero.
    std::string bytes(static_cast<size_t>(size) + 1, '\0');
    Tables().Call(pdf::StructRead::AltTextBytes, element, bytes.data(), size + 1);
    while (!bytes.empty() && bytes.back() == '\0') bytes.pop_back();
    return TextOfString(bytes);
  }

  /// A PDF text string as UTF-8: UTF-16BE after its byte-order mark, else the bytes as they are.
  static std::string TextOfString(const std::string& bytes) {
    // The bytes FE FF 00 41 give "A": the mark is skipped and each pair is read high byte first.
    if (bytes.size() >= 2 && static_cast<uint8_t>(bytes[0]) == 0xFE &&
        static_cast<uint8_t>(bytes[1]) == 0xFF) {
      std::u16string text;
      for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        text +=
            static_cast<char16_t>((static_cast<uint8_t>(bytes[i]) << 8) | static_cast<uint8_t>(bytes[i + 1]));
      }
      return Utf8(text);
    }
    return bytes;
  }

  // Held by reference, so the options must outlive the dumper.
  const DumpOptions& options_;
  std::string out_;
};

}  // namespace

std::string DumpTagTree(pdf::Document document, const DumpOptions& options) {
  pdf::Element root;
  // A document without a structure tree gives an empty string.
  if (!Tables().Call(pdf::StructRead::Root, document, &root)) return {};
  Dumper dumper(options);
  // The root has its own calls for its children and gets no line; its children start at depth 0.
  for (int32_t i = 0; i < Tables().Call(pdf::StructRead::RootKidCount, root); ++i) {
    pdf::Element kid;
    Tables().Call(pdf::StructRead::RootKidAt, root, i, &kid);
    dumper.Element(kid, 0);
  }
  return dumper.Take();
}

}  // namespace standins::engine::testing
