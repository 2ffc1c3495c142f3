#include "standins/pdflib/documents/checked_output_file.h"

#include <unistd.h>

#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {

CheckedOutputFile::CheckedOutputFile(const std::string& path)
    : path_(path), file_(std::fopen(path.c_str(), "wb")) {
  if (file_ == nullptr) Raise(ErrorCode::kWriteFailed, "save: cannot open " + path);
}

CheckedOutputFile::~CheckedOutputFile() {
  if (file_ != nullptr) std::fclose(file_);
}

void CheckedOutputFile::Finish() {
  const bool written = std::fflush(file_) == 0 && std::ferror(file_) == 0 && ::fsync(::fileno(file_)) == 0;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!written || !closed) Raise(ErrorCode::kWriteFailed, "save: writing " + path_ + " failed");
}

}  // namespace standins::pdflib
