#include "module/structmodel/heading_level.h"

#include <cstdlib>
#include <regex>
#include <string>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/struct_read.h"

namespace vlmx {

namespace {

/// The number after the name's first character: an optional sign and decimal digits.
bool ReadLevel(const std::string& name, int* level) {
  const char* digits = name.c_str() + 1;
  char* end = nullptr;
  const long value = std::strtol(digits, &end, 10);
  if (end == digits) return false;
  *level = static_cast<int>(value);
  return true;
}

}  // namespace

bool HeadingLevelFromTag(pdf::Element element, int* level) {
  static const std::regex kHeadingName("H\\d$");
  std::string name;
  if (!TryHostStep("HeadingLevelFromTag", [&] {
        const char* text = AtomText(CallHost(pdf::StructRead::Type, element));
        if (text != nullptr) name = text;
      }))
    return false;
  if (!std::regex_search(name, kHeadingName)) return false;
  return ReadLevel(name, level);
}

bool IsArtifactOrPaginationElem(pdf::Element element) {
  const pdf::Atom type = CallHost(pdf::StructRead::Type, element);
  return type == GetArtifactAtom() || type == GetHeaderAtom() || type == GetFooterAtom() ||
         type == GetWatermarkAtom();
}

}  // namespace vlmx
