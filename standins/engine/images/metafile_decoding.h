// Windows metafiles (EMF, WMF) turned into SVG, to be drawn like any vector picture.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace standins::engine {

/// Whether the bytes start as an enhanced metafile, and as a Windows metafile (placeable or not).
bool IsEnhancedMetafile(std::string_view bytes);
bool IsWindowsMetafile(std::string_view bytes);

/// The SVG of an enhanced or a Windows metafile; none when it is neither or cannot be played.
std::optional<std::string> MetafileSvg(std::string_view bytes);

}  // namespace standins::engine
