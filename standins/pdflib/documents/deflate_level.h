// The deflate level of everything the library compresses through qpdf, which keeps one level
// for the whole process.
#pragma once

namespace standins::pdflib {

/// zlib's level 3, the last of its fast levels: the lazy matching of the levels above spends a
/// quarter more of the writer's time for a file about a seventh smaller.
inline constexpr int kDeflateLevel = 3;

/// Sets qpdf's deflate level to kDeflateLevel, once for the process; call it before compressing.
/// Safe from any thread.
void UseLibraryDeflateLevel();

}  // namespace standins::pdflib
