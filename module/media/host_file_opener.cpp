/*
 * Turns a path into a host path and a read stream on it, and answers failure with null.
 */
#include "module/media/host_file_opener.h"

#include <string>

#include "module/media/read_file_io.h"
#include "module/structmodel/pdf_text.h"

namespace vlmx {

std::unique_ptr<BaseIO> HostFileOpener::OpenForReading(std::u16string_view path) {
  try {
    // The view need not end with a zero, which c_str() supplies.
    const std::u16string text(path);
    const pdf::HostPath hostPath = MakeHostFilePath(text.c_str());
    if (hostPath.IsNone()) return nullptr;
    auto stream = std::make_unique<ReadFileIO>(hostPath);
    if (!stream->IsOpen()) return nullptr;
    return stream;
  } catch (const std::exception&) {
    return nullptr;  // a host error means the file cannot be probed
  }
}

}  // namespace vlmx
