/*
 * Serves reads of a host file from one window of at most 64 KB. Seek only moves the stream's own
 * position; Read copies from the window and has it refilled when the position lies outside it. The
 * size is taken once at opening and bounds both seeking and filling. Host errors while opening or
 * reading are raised as stream errors, while closing and releasing run as guarded steps.
 */
#include "module/media/read_file_io.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <utility>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "platform/pdf/pend_support.h"

namespace vlmx {
namespace {

/// Runs a host call; its error is the stream's.
template <typename Call>
auto HostStep(Call&& call) {
  try {
    return call();
  } catch (const std::exception& error) {
    throw MediaStreamError(error.what());
  }
}

}  // namespace

ReadFileIO::ReadFileIO(pdf::HostPath path) : path_(path) { Open(); }

ReadFileIO::~ReadFileIO() {
  // The file is closed before its path is released. The path outlives Close, so the stream can be
  // opened again until it is destroyed.
  Close();
  if (path_.IsNone()) return;
  TryHostStep("ReadFileIO release path", [&] {
    CallHost(pdf::PendSupport::ReleasePath, CallHost(pdf::PendSupport::DefaultFileSystem), path_);
  });
}

bool ReadFileIO::Open() {
  // On a stream that is already open this changes nothing; the position is not rewound.
  if (!file_.IsNone()) return true;
  if (path_.IsNone()) return false;
  HostStep([&] {
    pdf::HostFile file;
    const pdf::FileSystem files = CallHost(pdf::PendSupport::DefaultFileSystem);
    // A nonzero result is no exception: file_ stays empty and Open returns false.
    if (CallHost(pdf::PendSupport::OpenFile, files, path_, pdf::PendSupport::kOpenRead, &file) != 0) return;
    file_ = file;
    CallHost(pdf::PendSupport::FileSize64, file_, &size_, 0);
  });
  position_ = 0;
  window_.clear();
  return !file_.IsNone();
}

void ReadFileIO::Close() {
  if (file_.IsNone()) return;
  // The member is emptied before the host call, so a close that fails is not tried again by the
  // destructor.
  const pdf::HostFile file = std::exchange(file_, pdf::HostFile());
  TryHostStep("ReadFileIO close", [&] { CallHost(pdf::PendSupport::CloseFile, file); });
  size_ = -1;
  window_.clear();
}

// With a size of 100 and a position of 40, an offset of 70 from the current position exceeds the
// 60 left and gives 100. An offset of -50 gives -10, from where Read returns 0 bytes.
int64_t ReadFileIO::Seek(int64_t offset, SeekOrigin origin) {
  if (file_.IsNone()) return -1;
  int64_t base = 0;
  if (origin == SeekOrigin::kCurrent) base = position_;
  if (origin == SeekOrigin::kEnd) base = size_;
  // Clamped to the size, never raised to 0; an offset near the 64-bit limit does not wrap.
  position_ = offset > size_ - base ? size_ : base + offset;
  return position_;
}

bool ReadFileIO::FillWindow() {
  if (position_ < 0 || position_ >= size_) return false;
  window_.resize(static_cast<size_t>(std::min(kWindowSize, size_ - position_)));
  const int64_t read = HostStep([&] {
    CallHost(pdf::PendSupport::SetFilePosition64, file_, position_);
    return CallHost(pdf::PendSupport::ReadFile, file_, window_.data(), static_cast<int64_t>(window_.size()));
  });
  // A short read shrinks the window to the bytes that arrived, so Read never copies beyond them;
  // no bytes at all end its loop.
  window_.resize(static_cast<size_t>(std::max<int64_t>(read, 0)));
  windowStart_ = position_;
  return !window_.empty();
}

int64_t ReadFileIO::Read(void* buffer, int64_t count) {
  if (file_.IsNone()) return -1;
  if (count <= 0) return position_;
  auto* out = static_cast<char*>(buffer);
  int64_t done = 0;
  while (done < count) {
    const int64_t windowEnd = windowStart_ + static_cast<int64_t>(window_.size());
    // An empty window starts and ends at the same place, so every position lies outside it and the
    // first read after opening fills it.
    if ((position_ < windowStart_ || position_ >= windowEnd) && !FillWindow()) break;
    const int64_t offset = position_ - windowStart_;
    // A read may span windows: at position 65000 of a full first window, a count of 1000 takes 536
    // bytes, then 464 from the next one if the file reaches that far.
    const int64_t taken = std::min(count - done, static_cast<int64_t>(window_.size()) - offset);
    std::memcpy(out + done, window_.data() + offset, static_cast<size_t>(taken));
    done += taken;
    position_ += taken;
  }
  return done;
}

int64_t ReadFileIO::Write(const void*, int64_t) { return -1; }

int64_t ReadFileIO::Tell() { return file_.IsNone() ? -1 : position_; }

int64_t ReadFileIO::GetSize() { return file_.IsNone() ? -1 : size_; }

bool ReadFileIO::IsOpen() { return !file_.IsNone(); }

}  // namespace vlmx
