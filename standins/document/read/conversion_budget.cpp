#include "standins/document/read/conversion_budget.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "standins/document/package/package_error.h"

namespace standins::document {
namespace {

/// The characters that end a tag's name.
constexpr std::array<bool, 256> kEndsName = [] {
  std::array<bool, 256> ends{};
  for (const char c : std::string_view(" >/\t\r\n")) ends[static_cast<unsigned char>(c)] = true;
  return ends;
}();

/// The local name of the start tag at `open` (the '<'), after the first colon; empty for end tags,
/// declarations and processing instructions. A long part has a tag every few bytes.
std::string_view LocalNameAt(std::string_view xml, size_t open) {
  const size_t name = open + 1;
  if (name >= xml.size() || xml[name] == '/' || xml[name] == '!' || xml[name] == '?') return {};
  size_t local = name;
  size_t end = name;
  for (; end < xml.size() && !kEndsName[static_cast<unsigned char>(xml[end])]; ++end) {
    if (xml[end] == ':' && local == name) local = end + 1;
  }
  return xml.substr(local, end - local);
}

std::string GiBText(uint64_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f GiB", static_cast<double>(bytes) / static_cast<double>(kGiB));
  return text;
}

}  // namespace

BlockCounts CountBlocks(std::string_view xml) {
  BlockCounts counts;
  for (size_t open = xml.find('<'); open != std::string_view::npos; open = xml.find('<', open + 1)) {
    if (xml.substr(open, 4) == "<!--") {
      open = xml.find("-->", open);
      if (open == std::string_view::npos) break;
      continue;
    }
    const std::string_view name = LocalNameAt(xml, open);
    if (name == "p") ++counts.paragraphs;
    if (name == "r") ++counts.runs;
  }
  return counts;
}

uint64_t EstimatedConversionBytes(const BlockCounts& counts) {
  return counts.paragraphs * kBytesPerParagraph + counts.runs * kBytesPerRun;
}

void RefuseOverBudget(std::string_view xml) {
  const uint64_t needed = EstimatedConversionBytes(CountBlocks(xml));
  if (needed <= kConversionBudget) return;
  throw PackageError("the document would need about " + GiBText(needed) +
                     " of memory to convert, more than the " + GiBText(kConversionBudget) + " limit");
}

}  // namespace standins::document
