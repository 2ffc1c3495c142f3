/*
 * Puts a qpdf pipeline in front of a C FILE, and turns a failed open, write, flush, sync or close
 * into one kWriteFailed error. Bytes pass from Sink() into stdio's buffer, and Finish() then
 * forces them to disk, so it comes once, after the last write.
 */
#include "standins/pdflib/documents/checked_output_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/pdf/file_failure.h"
#include "standins/pdflib/documents/qpdf_headers.h"
#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {

/// qpdf's pipeline into the open file; a short write raises at once, while errno still tells why.
class CheckedOutputFile::FileSink final : public Pipeline {
 public:
  FileSink(FILE* file, const std::string& shownPath)
      : Pipeline("checked output file", nullptr), file_(file), shownPath_(shownPath) {}

  void write(unsigned char const* data, size_t length) override {
    if (length > 0 && std::fwrite(data, 1, length, file_) != length) RaiseWriteFailure(shownPath_);
  }
  // Flushing and closing are left to CheckedOutputFile::Finish, not to the end of the pipeline.
  void finish() override {}

 private:
  FILE* file_;
  const std::string& shownPath_;
};

void RaiseWriteFailure(const std::string& shownPath) {
  // Taken first, as building the message may change errno.
  const int cause = errno;
  Raise(ErrorCode::kWriteFailed,
        "save: " + pdf::FileFailureText(pdf::FileAction::kWrite, shownPath, std::strerror(cause)));
}

CheckedOutputFile::CheckedOutputFile(const std::string& path, const std::string& shownPath)
    : shownPath_(shownPath), file_(std::fopen(path.c_str(), "wb")) {
  if (file_ == nullptr) RaiseWriteFailure(shownPath_);
  sink_ = std::make_unique<FileSink>(file_, shownPath_);
}

CheckedOutputFile::~CheckedOutputFile() {
  if (file_ != nullptr) std::fclose(file_);
}

Pipeline* CheckedOutputFile::Sink() const { return sink_.get(); }

void CheckedOutputFile::Finish() {
  // The sync must follow the flush, since it covers just what has left stdio's buffer.
  const bool written = std::fflush(file_) == 0 && std::ferror(file_) == 0 && ::fsync(::fileno(file_)) == 0;
  const int cause = errno;
  const bool closed = std::fclose(file_) == 0;
  // Cleared before a raise, or the destructor would close the file twice.
  file_ = nullptr;
  if (!written) errno = cause;
  if (!written || !closed) RaiseWriteFailure(shownPath_);
}

}  // namespace standins::pdflib
