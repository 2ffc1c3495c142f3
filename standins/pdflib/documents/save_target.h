// Where a save really writes: a symbolic link is followed to the file it names, so that the new
// file replaces that file and the link stays; anything but a regular file is refused.
#pragma once

#include <string>

namespace standins::pdflib {

/// The file a save of `path` replaces: `path` itself, or the end of the chain of links it
/// starts. Raises kWriteFailed for a device, a pipe, a folder or a socket, and for a chain of
/// links that does not end.
std::string SaveTargetOf(const std::string& path);

}  // namespace standins::pdflib
