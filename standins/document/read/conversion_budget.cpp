#include "standins/document/read/conversion_budget.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "standins/document/package/package_error.h"

namespace standins::document {
namespace {

/// The local name of the start tag at `open` (the '<'); empty for end tags, declarations and
/// processing instructions.
std::string_view LocalNameAt(std::string_view xml, size_t open) {
  size_t end = open + 1;
  if (end >= xml.size() || xml[end] == '/' || xml[end] == '!' || xml[end] == '?') return {};
  while (end < xml.size() && xml[end] != ' ' && xml[end] != '>' && xml[end] != '/' && xml[end] != '\t' &&
         xml[end] != '\r' && xml[end] != '\n')
    ++end;
  std::string_view name = xml.substr(open + 1, end - open - 1);
  if (const size_t colon = name.find(':'); colon != std::string_view::npos) name.remove_prefix(colon + 1);
  return name;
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
