// Loading the poster picture that the media dialog offers, as a bitmap handle.
#pragma once

#include <string_view>

#include "platform/win/bitmaps.h"

namespace standins::addin {

/// A PNG file as a 24-bit bitmap; 0 when it cannot be read.
win::HBITMAP LoadPosterPicture(std::u16string_view windowsPath);

}  // namespace standins::addin
