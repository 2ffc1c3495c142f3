#include "module/media/host_file_opener.h"

#include <string>
#include <vector>

#include "module/include/hft_table.h"
#include "module/media/host_holds.h"
#include "module/media/memory_io.h"
#include "module/structmodel/pdf_text.h"
#include "platform/pdf/pend_support.h"

namespace vlmx {
namespace {

constexpr int32_t kReadBufferSize = 64 * 1024;

std::optional<std::vector<uint8_t>> ReadWhole(pdf::HostFile file) {
  int64_t size = -1;
  CallHost(pdf::PendSupport::FileSize64, file, &size, 0);
  if (size < 0 || size > HostFileOpener::kLargestFile) return std::nullopt;
  const ReadStreamHold stream(CallHost(pdf::PendSupport::NewFileReadStream, file, kReadBufferSize));
  if (stream.Get().IsNone()) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  int64_t done = 0;
  while (done < size) {
    const int64_t read = CallHost(pdf::PendSupport::ReadStream, stream.Get(),
                                  reinterpret_cast<char*>(bytes.data()) + done, size - done);
    if (read <= 0) break;
    done += read;
  }
  bytes.resize(static_cast<size_t>(done));
  return bytes;
}

std::optional<std::vector<uint8_t>> ReadThroughHost(std::u16string_view path) {
  const std::u16string text(path);
  const HostPathHold hostPath(MakeHostFilePath(text.c_str()));
  if (hostPath.Get().IsNone()) return std::nullopt;
  pdf::HostFile file;
  const pdf::FileSystem files = CallHost(pdf::PendSupport::DefaultFileSystem);
  if (CallHost(pdf::PendSupport::OpenFile, files, hostPath.Get(), pdf::PendSupport::kOpenRead, &file) != 0 ||
      file.IsNone())
    return std::nullopt;
  const HostFileHold open(file);
  return ReadWhole(file);
}

}  // namespace

std::unique_ptr<BaseIO> HostFileOpener::OpenForReading(std::u16string_view path) {
  try {
    const std::optional<std::vector<uint8_t>> bytes = ReadThroughHost(path);
    if (!bytes) return nullptr;
    return std::make_unique<MemoryIO>(*bytes);
  } catch (const std::exception&) {
    return nullptr;  // a host error means the file cannot be probed
  }
}

}  // namespace vlmx
