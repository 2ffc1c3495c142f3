// The file layer of the tables: paths, files and read streams, each behind a handle.
#pragma once

#include <cstdint>
#include <string>

#include "platform/pdf/handles.h"

namespace standins::pdflib {

/// A path handle for a native path.
pdf::HostPath NewHostPath(std::string nativePath);
/// The native path of a handle; raises kBadArgument for an unknown or released one.
const std::string& NativePathOf(pdf::HostPath path);
void ReleaseHostPath(pdf::HostPath path);

/// A regular file opened for reading at position 0. Returns 0, or an error code.
int32_t OpenHostFile(pdf::HostPath path, int32_t mode, pdf::HostFile* file);
void CloseHostFile(pdf::HostFile file);
int64_t HostFileSize(pdf::HostFile file);
/// Moves an open file's read position.
void SetHostFilePosition(pdf::HostFile file, int64_t position);
/// Reads up to `count` bytes at the file's position and moves it past them; returns how many.
int64_t ReadHostFile(pdf::HostFile file, char* buffer, int64_t count);

/// A read stream over a file's bytes or over bytes given by the caller.
pdf::HostStream NewFileStream(pdf::HostFile file);
pdf::HostStream NewMemoryStream(const char* bytes, int64_t count);
void CloseHostStream(pdf::HostStream stream);
/// Reads up to `count` bytes; returns how many were read.
int64_t ReadFromStream(pdf::HostStream stream, char* buffer, int64_t count);
/// The stream's bytes from `start`, `length` of them or (-1) to the end.
std::string ReadHostStream(pdf::HostStream stream, int64_t start, int64_t length);

}  // namespace standins::pdflib
