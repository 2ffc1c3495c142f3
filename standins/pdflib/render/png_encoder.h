// PNG files of rendered samples, through libpng.
#pragma once

#include <cstdint>
#include <string>

namespace standins::pdflib {

/// A PNG file of 8-bit RGB rows (`width * 3` bytes each, top row first).
std::string EncodePngRgb(const std::string& samples, int32_t width, int32_t height);

}  // namespace standins::pdflib
