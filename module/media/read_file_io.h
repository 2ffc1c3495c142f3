// A read-only stream over one file of the host's file layer, read where it is needed: the MP4
// probe seeks past the media data to the movie box and never holds the file in memory.
#pragma once

#include <cstdint>
#include <vector>

#include "module/media/base_io.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// Owns the host path and the open file; the position is the stream's own and is sent to the
/// host before each read of the window. A host error becomes a MediaStreamError.
class ReadFileIO final : public BaseIO {
 public:
  /// Bytes read from the host at a time.
  static constexpr int64_t kWindowSize = 64 * 1024;

  /// Opens the path read-only; IsOpen tells whether that succeeded.
  explicit ReadFileIO(pdf::HostPath path);
  ~ReadFileIO() override;
  ReadFileIO(const ReadFileIO&) = delete;
  ReadFileIO& operator=(const ReadFileIO&) = delete;

  bool Open() override;
  void Close() override;
  int64_t Seek(int64_t offset, SeekOrigin origin) override;
  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Tell() override;
  int64_t GetSize() override;
  bool IsOpen() override;

 private:
  /// Fills the window from the position; false at the end of the file.
  bool FillWindow();

  int64_t position_ = 0;
  int64_t size_ = -1;
  pdf::HostFile file_;
  pdf::HostPath path_;
  std::vector<char> window_;
  int64_t windowStart_ = 0;
};

}  // namespace vlmx
