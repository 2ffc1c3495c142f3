/*
 * Makes one temporary folder for the process on first request and finds free file names in a given
 * folder. The folder object is a function-local static, so its destructor clears the folder at
 * normal exit. Names are claimed by creating the file, so two callers cannot receive the same new
 * one.
 */
#include "platform/win/temp_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "platform/win/clock.h"
#include "platform/win/error_codes.h"
#include "platform/win/paths.h"
#include "platform/win/process.h"

namespace win {

namespace {

constexpr uint32_t kNumbers = 0x10000;

/// The folder of this process, removed with everything in it when the process ends normally.
class ProcessTempFolder {
 public:
  ~ProcessTempFolder() {
    // A forked child inherits this object; comparing process ids keeps its exit from removing the
    // parent's folder.
    if (native_.empty() || owner_ != ::getpid()) return;
    std::error_code ignored;
    std::filesystem::remove_all(native_, ignored);
  }

  std::u16string Path() {
    std::lock_guard guard(lock_);
    // A failed attempt leaves native_ empty, so the next call tries again.
    if (native_.empty()) Make();
    return native_.empty() ? std::u16string() : FromNativePath(native_) + u'\\';
  }

 private:
  void Make() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && base[0] == '/' ? base : "/tmp") + "/vellumix-" +
                          std::to_string(::getpid()) + "-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) return;
    native_ = pattern;
    owner_ = ::getpid();
  }

  std::mutex lock_;
  std::string native_;
  pid_t owner_ = 0;
};

ProcessTempFolder& Folder() {
  static ProcessTempFolder folder;
  return folder;
}

// Upper-case hex without leading zeros: 0x1A2F gives "1A2F". Digits are taken from the low end and
// put in front; the loop runs at least once, so 0 gives "0".
std::u16string Hex(uint32_t number) {
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  std::u16string digits;
  do {
    digits.insert(digits.begin(), kDigits[number & 0xF]);
    number >>= 4;
  } while (number != 0);
  return digits;
}

std::u16string TempName(std::u16string_view folder, std::u16string_view prefix, uint32_t number) {
  return JoinPath(folder, std::u16string(prefix.substr(0, 3)) + Hex(number) + u".TMP");
}

/// Creates the file only when it does not exist yet; false when it does or cannot be made.
bool CreateNew(const std::u16string& path, bool& exists) {
  const auto native = ToNativePath(path);
  if (!native) return false;
  // O_EXCL makes the existence check and the creation one step, so of several racing processes
  // just one succeeds.
  const int fd = ::open(native->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  exists = fd < 0 && errno == EEXIST;
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace

std::u16string GetTempPathW() { return Folder().Path(); }

uint32_t GetTempFileNameW(std::u16string_view folder, std::u16string_view prefix, uint32_t unique,
                          std::u16string* fileName) {
  if (unique != 0) {
    *fileName = TempName(folder, prefix, unique & 0xFFFF);
    return unique & 0xFFFF;
  }
  // Starting from the clock and thread id spreads callers over the range, so they seldom step
  // through the same taken names.
  const uint32_t start = static_cast<uint32_t>(GetTickCount64() ^ GetCurrentThreadId()) % kNumbers;
  for (uint32_t step = 0; step < kNumbers; ++step) {
    const uint32_t number = (start + step) % kNumbers;
    // Zero is the failure result and cannot be a file's number. A search from 0xFFFF goes on with
    // 1.
    if (number == 0) continue;
    const std::u16string candidate = TempName(folder, prefix, number);
    bool exists = false;
    if (CreateNew(candidate, exists)) {
      *fileName = candidate;
      return number;
    }
    // Moves on to another number when the name is taken. Other failures, such as a missing folder,
    // would repeat for every number, so they end the search.
    if (!exists) break;
  }
  SetLastError(static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  return 0;
}

}  // namespace win
