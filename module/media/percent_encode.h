// Percent-encoding of the UTF-8 bytes of a link that may not stand in a URI.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vlmx {

/// Encodes `length` source bytes into `destination`, which holds at least `capacity` + 1 bytes:
/// control bytes, bytes from 0x7F up, space and " # % < > [ \ ] ^ ` { } ~ become '%' and two
/// upper-case hexadecimal digits, except a '%' that already starts an escape. Writes only while
/// there is room, then a zero byte; sets `capacity` to the full encoded length and returns
/// whether it fitted.
bool PercentEncode(const uint8_t* source, size_t length, char* destination, size_t& capacity);

/// The whole encoded text.
std::string PercentEncode(std::string_view source);

}  // namespace vlmx
