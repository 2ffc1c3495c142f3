// A file that a PDF is written into, whose every write is known to have reached the disk.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

class Pipeline;

namespace standins::pdflib {

/// Opens `path` for writing; the writer writes through Sink(), which raises kWriteFailed with
/// the system's cause as soon as a write fails, and Finish() flushes, syncs and closes it and
/// raises the same when a byte did not reach the disk (a full disk, a file-size limit), so that
/// a cut-off file is never taken for a whole one. Messages name `shownPath`, the file the user
/// asked for. Closed quietly when destroyed unfinished.
class CheckedOutputFile {
 public:
  CheckedOutputFile(const std::string& path, const std::string& shownPath);
  ~CheckedOutputFile();
  CheckedOutputFile(const CheckedOutputFile&) = delete;
  CheckedOutputFile& operator=(const CheckedOutputFile&) = delete;

  /// The pipeline that the writer writes into.
  Pipeline* Sink() const;
  /// Ends the writing; raises kWriteFailed when a byte did not reach the disk.
  void Finish();

 private:
  class FileSink;
  std::string shownPath_;
  FILE* file_ = nullptr;
  std::unique_ptr<FileSink> sink_;
};

/// Raises kWriteFailed for `shownPath` with the cause that errno holds now.
[[noreturn]] void RaiseWriteFailure(const std::string& shownPath);

}  // namespace standins::pdflib
