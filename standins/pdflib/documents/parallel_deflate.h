// Deflates many buffers at once on a few threads, with qpdf's own compressor at the library's
// level, so the bytes are those that the writer would make one stream at a time.
#pragma once

#include <string>
#include <vector>

namespace standins::pdflib {

/// The zlib form of each input, in the same order. The inputs must stay unchanged until it
/// returns; a failure on any thread is raised here once every thread has ended.
std::vector<std::string> DeflateInParallel(const std::vector<const std::string*>& inputs);

}  // namespace standins::pdflib
