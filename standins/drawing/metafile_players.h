// Windows metafiles played into SVG: enhanced ones by emf2svg, the older ones by libwmf.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace standins::drawing {

/// The SVG of an enhanced metafile, and of a Windows metafile (placeable or not). Both players
/// trust the sizes that the records give: the bytes must have passed the sound-length checks of
/// engine/images/metafile_records.h, and end where those say the file ends.
std::optional<std::string> EnhancedMetafileSvg(std::string_view bytes) noexcept;
std::optional<std::string> WindowsMetafileSvg(std::string_view bytes) noexcept;

}  // namespace standins::drawing
