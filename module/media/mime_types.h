// The MIME type of a media file by its extension, for the Subtype of its embedded-file stream.
#pragma once

#include <string>
#include <string_view>

namespace vlmx {

/// The MIME type of the path's extension (from the last '.' of its file name, looked up without
/// regard to case), or an empty text.
std::u16string GetMimeTypeForFile(std::u16string_view path);

}  // namespace vlmx
