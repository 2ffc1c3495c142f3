// Converting rendered samples between colour models, through Little CMS.
#pragma once

#include <cstdint>
#include <string>

namespace standins::pdflib {

/// CMYK samples for RGB ones: through the ICC profile when it is a CMYK output profile, else by
/// the device conversion with full black generation and undercolour removal.
std::string RgbToCmyk(const std::string& rgb, const std::string& profile, int32_t intent);

}  // namespace standins::pdflib
