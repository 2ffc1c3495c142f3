/*
 * Computes part names inside a package as plain strings, without looking at whether the parts
 * exist. ResolvePartName joins a target to the folder of its source part, decodes it and then
 * reduces it segment by segment.
 */
#include "standins/document/package/part_name.h"

#include <cstdlib>
#include <vector>

namespace standins::document {
namespace {

std::string PercentDecoded(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // An escape needs two hex digits and a value above zero; otherwise the percent sign is kept as
    // text. Thus "a%20b" becomes "a b", while "%00" stays as written.
    if (text[i] == '%' && i + 2 < text.size()) {
      const std::string hex(text.substr(i + 1, 2));
      char* end = nullptr;
      const long value = std::strtol(hex.c_str(), &end, 16);
      if (end == hex.c_str() + 2 && value > 0) {
        out.push_back(static_cast<char>(value));
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace

// The closing slash is kept so that a name can be appended directly; a name without a folder gives
// an empty string.
std::string FolderOf(std::string_view partName) {
  const size_t slash = partName.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(partName.substr(0, slash + 1));
}

std::optional<std::string> ResolvePartName(std::string_view sourcePart, std::string_view target) {
  if (target.empty() || target.find("://") != std::string_view::npos ||
      target.find('\\') != std::string_view::npos) {
    return std::nullopt;
  }
  const size_t cut = target.find_first_of("#?");
  if (cut != std::string_view::npos) target = target.substr(0, cut);
  std::string joined =
      target.front() == '/' ? std::string(target.substr(1)) : FolderOf(sourcePart) + std::string(target);
  // Decoding comes before the split, so that an encoded ".." or slash is treated like a literal
  // one.
  joined = PercentDecoded(joined);
  std::vector<std::string> segments;
  size_t begin = 0;
  while (begin <= joined.size()) {
    size_t end = joined.find('/', begin);
    if (end == std::string::npos) end = joined.size();
    const std::string segment = joined.substr(begin, end - begin);
    if (segment == "..") {
      // From "word/document.xml", "../media/a.png" pushes "word", pops it and ends as
      // "media/a.png"; "../../x" finds nothing left to pop and is refused.
      if (segments.empty()) return std::nullopt;
      segments.pop_back();
    } else if (!segment.empty() && segment != ".") {
      segments.push_back(segment);
    }
    begin = end + 1;
  }
  if (segments.empty()) return std::nullopt;
  std::string out;
  for (const std::string& segment : segments) out += (out.empty() ? "" : "/") + segment;
  return out;
}

std::string RelationshipsPartOf(std::string_view partName) {
  const std::string folder = FolderOf(partName);
  return folder + "_rels/" + std::string(partName.substr(folder.size())) + ".rels";
}

}  // namespace standins::document
