/*
 * Keeps host paths, open files and read streams in three maps of one process-wide layer and gives
 * callers handles to them. A path leads to an open file, which is read on demand with pread; a
 * file can also be copied whole into a stream, and a stream can be made from memory. One mutex
 * guards the maps and the read positions. It is not recursive, so code that holds it must not call
 * another function here that locks.
 */
#include "standins/pdflib/tables/host_streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "standins/pdflib/documents/handles.h"
#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {
namespace {

/// The bytes behind a file or stream handle, shared so that a stream outlives its file.
using Bytes = std::shared_ptr<const std::string>;

struct Stream {
  Bytes bytes;
  // Stays between 0 and the size of `bytes`; ReadFromStream relies on that for its subtraction.
  size_t position = 0;
};

/// A descriptor that closes when the last holder lets go.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { ::close(fd_); }
  // A copy would close the same number twice, and the second close could hit a descriptor opened
  // in between.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

/// An open file: read where its position stands, never held in memory as a whole.
struct OpenFile {
  std::shared_ptr<Descriptor> descriptor;
  // Taken once at opening; a later change of the file's length does not show here.
  int64_t size = 0;
  int64_t position = 0;
};

/// Everything of the file layer, for the process; handles carry no document.
struct FileLayer {
  std::mutex lock;
  // One counter serves all three maps, so paths, files and streams get different indexes although
  // they share a handle space.
  uint32_t last = 0;
  std::map<uint32_t, std::string> paths;
  std::map<uint32_t, OpenFile> files;
  std::map<uint32_t, Stream> streams;
};

// Allocated and not deleted, so that the layer can still be used while static objects are
// destroyed at exit.
FileLayer& Layer() {
  static auto* layer = new FileLayer;
  return *layer;
}

// The caller must hold the layer's lock. The reference points into the map and lasts until that
// entry is erased.
template <typename Map>
typename Map::mapped_type& Lookup(Map& map, uint64_t handle, HandleSpace space, const char* what) {
  const HandleParts parts = SplitHandle(handle);
  auto found = map.find(parts.index);
  if (parts.space != space || found == map.end())
    Raise(ErrorCode::kBadArgument, std::string("unknown ") + what);
  return found->second;
}

uint64_t NewHandle(FileLayer& layer, HandleSpace space) { return MakeHandle(0, space, ++layer.last); }

constexpr int32_t kFileNotOpened = 1;

}  // namespace

pdf::HostPath NewHostPath(std::string nativePath) {
  FileLayer& layer = Layer();
  std::lock_guard guard(layer.lock);
  const uint64_t handle = NewHandle(layer, HandleSpace::kHostPath);
  layer.paths[SplitHandle(handle).index] = std::move(nativePath);
  return pdf::HostPath(handle);
}

// The lock ends with the call, but map nodes do not move, so the reference holds until this path
// is released.
const std::string& NativePathOf(pdf::HostPath path) {
  FileLayer& layer = Layer();
  std::lock_guard guard(layer.lock);
  return Lookup(layer.paths, path.Value(), HandleSpace::kHostPath, "path");
}

void ReleaseHostPath(pdf::HostPath path) {
  FileLayer& layer = Layer();
  std::lock_guard guard(layer.lock);
  layer.paths.erase(SplitHandle(path.Value()).index);
}

int32_t OpenHostFile(pdf::HostPath path, int32_t /*mode*/, pdf::HostFile* file) {
  if (file == nullptr) return kFileNotOpened;
  // NativePathOf takes the lock itself, so this must run before the guard below.
  const int fd = ::open(NativePathOf(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return kFileNotOpened;
  // Owned from here on, so the early return for a directory or a failed fstat closes the
  // descriptor.
  auto descriptor = std::make_shared<Descriptor>(fd);
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return kFileNotOpened;
  FileLayer& layer = Layer();
  std::lock_guard guard(layer.lock);
  const uint64_t handle = NewHandle(layer, HandleSpace::kHostPath);
  layer.files[SplitHandle(handle).index] = OpenFile{std::move(descriptor), status.st_size, 0};
  *file = pdf::HostFile(handle);
  return 0;
}

void CloseHostFile(pdf::HostFile file) {
  FileLayer& layer = Layer();
  std::lock_guard guard(layer.lock);
  layer.files.erase(SplitHandle(file.Value()).index);
}

int64_t HostFileSize(pdf::HostFile file) {
  FileLayer& layer = Layer();
  std::lock_guard guard(layer.lock);
  return Lookup(layer.files, file.Value(), HandleSpace::kHostPath, "file").size;
}

void SetHostFilePosition(pdf::HostFile file, int64_t position) {
  FileLayer& layer = Layer();
  std::lock_guard guard(layer.lock);
  OpenFile& open = Lookup(layer.files, file.Value(), HandleSpace::kHostPath, "file");
  if (position < 0) Raise(ErrorCode::kBadArgument, "file position before the start");
  open.position = position;
}

int64_t ReadHostFile(pdf::HostFile file, char* buffer, int64_t count) {
  FileLayer& layer = Layer();
  std::lock_guard guard(layer.lock);
  OpenFile& open = Lookup(layer.files, file.Value(), HandleSpace::kHostPath, "file");
  if (buffer == nullptr || count <= 0) return 0;
  int64_t done = 0;
  // One pread may return fewer bytes than asked. With position 100 and count 50, a first read of
  // 30 is followed by one for 20 bytes at offset 130; a read of 0 means the end of the file.
  while (done < count) {
    const ssize_t read = ::pread(open.descriptor->Get(), buffer + done, static_cast<size_t>(count - done),
                                 static_cast<off_t>(open.position + done));
    if (read < 0) Raise(ErrorCode::kDamagedFile, "file read");
    if (read == 0) break;
    done += read;
  }
  // A failed read raises before this line and leaves the position where it was.
  open.position += done;
  return done;
}

// A stream takes the file's bytes once, so that it outlives the file.
pdf::HostStream NewFileStream(pdf::HostFile file) {
  FileLayer& layer = Layer();
  std::lock_guard guard(layer.lock);
  const OpenFile& open = Lookup(layer.files, file.Value(), HandleSpace::kHostPath, "file");
  auto bytes = std::make_shared<std::string>(static_cast<size_t>(open.size), '\0');
  size_t done = 0;
  while (done < bytes->size()) {
    const ssize_t read =
        ::pread(open.descriptor->Get(), bytes->data() + done, bytes->size() - done, static_cast<off_t>(done));
    if (read < 0) Raise(ErrorCode::kDamagedFile, "file read");
    if (read == 0) break;
    done += static_cast<size_t>(read);
  }
  // A file that has shrunk since it was opened gives fewer bytes than its recorded size; this cuts
  // off the unused zeros.
  bytes->resize(done);
  const uint64_t handle = NewHandle(layer, HandleSpace::kHostPath);
  layer.streams[SplitHandle(handle).index] = Stream{std::move(bytes), 0};
  return pdf::HostStream(handle);
}

pdf::HostStream NewMemoryStream(const char* bytes, int64_t count) {
  if (count < 0 || (bytes == nullptr && count > 0)) Raise(ErrorCode::kBadArgument, "memory stream");
  FileLayer& layer = Layer();
  std::lock_guard guard(layer.lock);
  const uint64_t handle = NewHandle(layer, HandleSpace::kHostPath);
  layer.streams[SplitHandle(handle).index] =
      Stream{std::make_shared<const std::string>(bytes ? bytes : "", static_cast<size_t>(count)), 0};
  return pdf::HostStream(handle);
}

void CloseHostStream(pdf::HostStream stream) {
  FileLayer& layer = Layer();
  std::lock_guard guard(layer.lock);
  layer.streams.erase(SplitHandle(stream.Value()).index);
}

int64_t ReadFromStream(pdf::HostStream stream, char* buffer, int64_t count) {
  FileLayer& layer = Layer();
  std::lock_guard guard(layer.lock);
  Stream& source = Lookup(layer.streams, stream.Value(), HandleSpace::kHostPath, "stream");
  if (buffer == nullptr || count <= 0) return 0;
  // With 10 bytes, position 7 and count 8, 3 bytes are copied and the next call returns 0.
  const size_t available = source.bytes->size() - source.position;
  const size_t read = std::min(available, static_cast<size_t>(count));
  std::memcpy(buffer, source.bytes->data() + source.position, read);
  source.position += read;
  return static_cast<int64_t>(read);
}

std::string ReadHostStream(pdf::HostStream stream, int64_t start, int64_t length) {
  FileLayer& layer = Layer();
  std::lock_guard guard(layer.lock);
  const Stream& source = Lookup(layer.streams, stream.Value(), HandleSpace::kHostPath, "stream");
  // Leaves the stream's own position out of it. The start is clamped because substr throws past
  // the end: of 10 bytes, start 12 gives an empty string, and start 8 with length 4 gives the last
  // 2.
  const size_t from = std::min(static_cast<size_t>(std::max<int64_t>(start, 0)), source.bytes->size());
  const size_t count = length < 0 ? std::string::npos : static_cast<size_t>(length);
  return source.bytes->substr(from, count);
}

}  // namespace standins::pdflib
