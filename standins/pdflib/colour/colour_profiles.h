// ICC colour profiles that callers hand to the library, checked by Little CMS.
#pragma once

#include <cstdint>
#include <string>

namespace standins::pdflib {

/// Keeps a profile when Little CMS reads the bytes as one; returns its number, or 0.
uint32_t KeepProfile(const std::string& bytes);
/// The bytes of a kept profile; empty for an unknown number.
const std::string& ProfileBytes(uint32_t profile);
/// Forgets a profile.
void ReleaseProfile(uint32_t profile);

}  // namespace standins::pdflib
