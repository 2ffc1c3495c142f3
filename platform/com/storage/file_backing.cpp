/*
 * Loads a compound file from disk and replaces it as a whole on each save. Save writes a temporary
 * file in the target's folder, flushes and closes it, and only then renames it over the target, so
 * a failure before the rename leaves the old content untouched. Two small owner classes close the
 * descriptor and remove the temporary file on every early return.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/com/storage/backing.h"

namespace com::docfile {
namespace {

// Closes a descriptor when the owner goes.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    // A negative value means that the open failed or that Close already ran, so nothing is closed
    // twice.
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }
  /// Closes now; false when the close reports a failed write.
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

// Removes the temporary file unless it was renamed into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
  ~TemporaryFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const std::string& Path() const { return path_; }
  // An empty path disarms the destructor. After the rename the temporary name no longer belongs to
  // this object.
  void Keep() { path_.clear(); }

 private:
  std::string path_;
};

// A single write may take only part of the data, so the span shrinks by what was accepted. An
// interrupted call is repeated.
bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t done = ::write(fd, bytes.data(), bytes.size());
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    bytes = bytes.subspan(static_cast<size_t>(done));
  }
  return true;
}

// Appends until the end of the file, so the result does not depend on a size measured beforehand.
bool ReadAll(int fd, std::vector<uint8_t>& bytes) {
  uint8_t buffer[1 << 16];
  for (;;) {
    const ssize_t done = ::read(fd, buffer, sizeof buffer);
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) return false;
    if (done == 0) return true;
    bytes.insert(bytes.end(), buffer, buffer + done);
  }
}

// The temporary file goes into the same folder, so that the rename cannot cross file systems.
std::string TemporaryTemplate(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return folder + "." + name + ".commit-XXXXXX";
}

bool FolderExists(const std::string& path) {
  const size_t slash = path.rfind('/');
  // A bare name lies in the current folder and "/name" in the root, so neither needs a check.
  if (slash == std::string::npos || slash == 0) return true;
  struct stat info {};
  return ::stat(path.substr(0, slash).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

class FileBacking final : public Backing {
 public:
  explicit FileBacking(std::string path) : path_(std::move(path)) {}

  HRESULT Save(std::span<const uint8_t> bytes) override {
    std::string name = TemporaryTemplate(path_);
    // mkstemp replaces the X's inside name, so the string holds the real path only after this
    // call.
    FileDescriptor fd(::mkstemp(name.data()));
    // The file is being created, so ENOENT can only concern its folder; the general mapping would
    // report a missing file instead.
    if (fd.Get() < 0)
      return errno == ENOENT ? STG_E_PATHNOTFOUND : StorageErrorFromErrno(errno, STG_E_WRITEFAULT);
    TemporaryFile temporary(name);
    KeepPermissions(fd.Get());
    // The order matters: data is flushed before the close, and a failure of any step prevents the
    // rename. errno is read before the destructors run, whose close and unlink could change it.
    if (!WriteAll(fd.Get(), bytes) || ::fsync(fd.Get()) != 0 || !fd.Close()) {
      return StorageErrorFromErrno(errno, STG_E_WRITEFAULT);
    }
    if (::rename(temporary.Path().c_str(), path_.c_str()) != 0) {
      return StorageErrorFromErrno(errno, STG_E_WRITEFAULT);
    }
    temporary.Keep();
    return S_OK;
  }

 private:
  // mkstemp makes the file private; the replacement keeps the permissions of the file it
  // replaces, or the usual ones of a new file.
  void KeepPermissions(int fd) const {
    struct stat old {};
    if (::stat(path_.c_str(), &old) == 0) {
      ::fchmod(fd, old.st_mode & 07777);
      return;
    }
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives a
    // new file 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }

  std::string path_;
};

}  // namespace

std::unique_ptr<Backing> MakeFileBacking(std::string nativePath) {
  return std::make_unique<FileBacking>(std::move(nativePath));
}

HRESULT LoadFile(const std::string& nativePath, bool forWriting, std::vector<uint8_t>& bytes) {
  FileDescriptor fd(::open(nativePath.c_str(), (forWriting ? O_RDWR : O_RDONLY) | O_CLOEXEC));
  // A missing file in an existing folder falls through to the next line and becomes
  // STG_E_FILENOTFOUND.
  if (fd.Get() < 0 && errno == ENOENT && !FolderExists(nativePath)) return STG_E_PATHNOTFOUND;
  if (fd.Get() < 0) return StorageErrorFromErrno(errno, STG_E_READFAULT);
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) return StorageErrorFromErrno(errno, STG_E_READFAULT);
  // Folders, pipes and devices are turned away before anything is read.
  if (!S_ISREG(info.st_mode)) return STG_E_ACCESSDENIED;
  bytes.clear();
  bytes.reserve(static_cast<size_t>(info.st_size));
  if (!ReadAll(fd.Get(), bytes)) return StorageErrorFromErrno(errno, STG_E_READFAULT);
  return S_OK;
}

HRESULT StorageErrorFromErrno(int error, HRESULT fallback) {
  switch (error) {
    case ENOENT:
      return STG_E_FILENOTFOUND;
    case ENOTDIR:
    case ENAMETOOLONG:
      return STG_E_PATHNOTFOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return STG_E_ACCESSDENIED;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return STG_E_MEDIUMFULL;
    case ENOMEM:
      return STG_E_INSUFFICIENTMEMORY;
    default:
      return fallback;
  }
}

}  // namespace com::docfile
