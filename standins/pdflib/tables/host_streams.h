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

/// A file opened for reading: its bytes, read at once. Returns 0, or an error code.
int32_t OpenHostFile(pdf::HostPath path, int32_t mode, pdf::HostFile* file);
void CloseHostFile(pdf::HostFile file);
int64_t HostFileSize(pdf::HostFile file);

/// A read stream over a file's bytes or over bytes given by the caller.
pdf::HostStream NewFileStream(pdf::HostFile file);
pdf::HostStream NewMemoryStream(const char* bytes, int64_t count);
void CloseHostStream(pdf::HostStream stream);
/// Reads up to `count` bytes; returns how many were read.
int64_t ReadFromStream(pdf::HostStream stream, char* buffer, int64_t count);
/// The stream's bytes from `start`, `length` of them or (-1) to the end.
std::string ReadHostStream(pdf::HostStream stream, int64_t start, int64_t length);

}  // namespace standins::pdflib
