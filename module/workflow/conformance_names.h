// The names of the conformance codes in the driver's messages.
#pragma once

#include <cstdint>
#include <string>

namespace vlmx {

/// "PDF/A-1" for codes 1 and 2, "PDF/A-2" for 3 and 4, "PDF/A-3" for 5 and 6, "PDF/X-1" for 7,
/// "PDF/X-3" for 8; empty for any other code.
std::u16string ConformanceNameFromCode(int32_t code);

}  // namespace vlmx
