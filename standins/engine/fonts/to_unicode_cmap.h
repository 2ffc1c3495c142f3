// The ToUnicode CMap of a font: which text each code stands for.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace standins::engine {

/// A CMap that maps codes of `codeBytes` bytes (1 or 2) to their UTF-16 text.
std::string ToUnicodeCMap(const std::map<uint32_t, std::u16string>& texts, int codeBytes);

}  // namespace standins::engine
