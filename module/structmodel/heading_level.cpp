/*
 * Classifies structure elements by their type. A heading must pass two tests on its name, first
 * the suffix and then the number after the first character; the artifact test compares atoms
 * instead and needs no text.
 */
#include "module/structmodel/heading_level.h"

#include <cstdlib>
#include <string>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/struct_read.h"

namespace vlmx {

namespace {

/// Whether the name ends in an "H" and one decimal digit.
bool EndsInHeadingSuffix(const std::string& name) {
  const size_t size = name.size();
  if (size < 2) return false;
  const char digit = name[size - 1];
  return name[size - 2] == 'H' && digit >= '0' && digit <= '9';
}

/// The number after the name's first character: an optional sign and decimal digits.
bool ReadLevel(const std::string& name, int* level) {
  // Relies on EndsInHeadingSuffix having passed: with at least two characters, skipping one stays
  // inside the string.
  const char* digits = name.c_str() + 1;
  char* end = nullptr;
  const long value = std::strtol(digits, &end, 10);
  // "TOCH1" passes the suffix test but is read from "OCH1", where strtol consumes nothing, so it
  // fails here.
  if (end == digits) return false;
  *level = static_cast<int>(value);
  return true;
}

}  // namespace

bool HeadingLevelFromTag(pdf::Element element, int* level) {
  std::string name;
  if (!TryHostStep("HeadingLevelFromTag", [&] {
        const char* text = AtomText(CallHost(pdf::StructRead::Type, element));
        // A null text leaves the name empty, which the suffix test rejects.
        if (text != nullptr) name = text;
      }))
    return false;
  if (!EndsInHeadingSuffix(name)) return false;
  return ReadLevel(name, level);
}

// Has no TryHostStep, so a host error is not turned into false as in HeadingLevelFromTag.
bool IsArtifactOrPaginationElem(pdf::Element element) {
  const pdf::Atom type = CallHost(pdf::StructRead::Type, element);
  return type == GetArtifactAtom() || type == GetHeaderAtom() || type == GetFooterAtom() ||
         type == GetWatermarkAtom();
}

}  // namespace vlmx
