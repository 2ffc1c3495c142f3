// Image files read for storing: JPEG kept as its bytes, PNG decoded into samples and alpha.
#pragma once

#include <string>

#include "standins/pdflib/images/image_store.h"

namespace standins::pdflib {

/// Reads a JPEG's size and colour from its header; the bytes pass through untouched.
ImageSpec ReadJpeg(const std::string& bytes);
/// Decodes a PNG into 8-bit samples, with alpha when any pixel is not opaque.
ImageSpec ReadPng(const std::string& bytes);
/// A JPEG or a PNG, told by its signature; raises kUnsupported for anything else.
ImageSpec ReadImageFile(const std::string& bytes);

}  // namespace standins::pdflib
