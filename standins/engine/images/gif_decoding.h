// GIF pictures, read to pixels: the first frame, as a still picture shows it.
#pragma once

#include <optional>
#include <string_view>

#include "standins/engine/images/image_decoding.h"

namespace standins::engine {

/// Whether the bytes start as a GIF.
bool IsGif(std::string_view bytes);

/// The first frame on the logical screen, as RGB with a separate alpha when a colour is
/// transparent or the frame leaves part of the screen bare; none when it cannot be read.
std::optional<PdfImage> ReadGif(std::string_view bytes);

}  // namespace standins::engine
