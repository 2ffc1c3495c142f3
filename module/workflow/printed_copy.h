// The engine road's printed copy: a temporary PDF printed through the PDF printer when the
// engine asks for one, taken over by the post-processing and deleted when the conversion ends.
#pragma once

#include <string>

namespace engine {
struct EngineResult;
}

namespace vlmx {

/// The temporary print of one engine conversion; the file is deleted on every way out.
class PrintedCopyFile {
 public:
  /// Prints the copy when `asked` (the engine result's printer-route field); the path stays
  /// empty when no PDF printer could be used. A failing print raises its COM error.
  explicit PrintedCopyFile(bool asked);
  ~PrintedCopyFile();
  PrintedCopyFile(const PrintedCopyFile&) = delete;
  PrintedCopyFile& operator=(const PrintedCopyFile&) = delete;

  const std::u16string& Path() const { return path_; }

 private:
  std::u16string path_;
};

/// The attempts to open a printed copy, 100 ms apart: with the caller's options flag 85 set, and without.
inline constexpr int32_t kPrintedCopyLongWaitRounds = 600;
inline constexpr int32_t kPrintedCopyShortWaitRounds = 60;

/// When the engine asked for the printed copy and there is one: waits until the file can be
/// opened (the given number of attempts) and takes over its annotations and form. A copy that
/// never opens is skipped without an error.
void TakeOverPrintedCopy(const engine::EngineResult* result, const std::u16string& printedCopyPath,
                         int32_t waitRounds);

}  // namespace vlmx
