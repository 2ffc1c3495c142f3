// Writing the ToUnicode CMap of a font shown through two-byte codes.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace standins::pdflib {

/// A ToUnicode CMap that maps each two-byte code to its text, in code order; entries with no
/// text are left out.
std::string WriteToUnicodeCMap(std::vector<std::pair<uint32_t, std::u16string>> entries);

}  // namespace standins::pdflib
