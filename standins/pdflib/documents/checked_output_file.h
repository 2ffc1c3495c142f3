// A file that a PDF is written into, whose every write is known to have reached the disk.
#pragma once

#include <cstdio>
#include <string>

namespace standins::pdflib {

/// Opens `path` for writing; Finish() flushes, syncs and closes it and raises kWriteFailed when
/// any of the writes failed (a full disk, a file-size limit), so that a cut-off file is never
/// taken for a whole one. Closed quietly when destroyed unfinished.
class CheckedOutputFile {
 public:
  explicit CheckedOutputFile(const std::string& path);
  ~CheckedOutputFile();
  CheckedOutputFile(const CheckedOutputFile&) = delete;
  CheckedOutputFile& operator=(const CheckedOutputFile&) = delete;

  /// The open stream, for the writer.
  FILE* Get() const { return file_; }
  /// Ends the writing; raises kWriteFailed when a byte did not reach the disk.
  void Finish();

 private:
  std::string path_;
  FILE* file_ = nullptr;
};

}  // namespace standins::pdflib
