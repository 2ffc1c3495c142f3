// The name of a font subset: six capital letters drawn from its glyphs, a plus and the font's name.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace standins::pdflib {

/// The subset's name for a font of `baseName` holding `glyphs`.
std::string SubsetName(const std::set<uint32_t>& glyphs, std::string_view baseName);
/// A font name without its subset tag ("ABCDEF+Name" gives "Name").
std::string_view WithoutSubsetTag(std::string_view name);

}  // namespace standins::pdflib
