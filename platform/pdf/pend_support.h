// PendSupport: memory, 16.16 arithmetic and the file layer (file systems, paths, files, streams).
#pragma once

#include <cstdint>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"
#include "platform/pdf/operation.h"
#include "platform/pdf/records.h"

namespace pdf::PendSupport {

/// A block of memory of a size, or null.
inline constexpr Operation<void*(int64_t)> Allocate{Table::PendSupport, 1};
/// Frees a block from Allocate, or a copy that another operation says to free here.
inline constexpr Operation<void(void*)> Free{Table::PendSupport, 3};
/// Releases a host path (file system, path).
inline constexpr Operation<void(FileSystem, HostPath)> ReleasePath{Table::PendSupport, 25};
/// Opens a file (file system, path, kOpenRead or kOpenWrite, out file); 0 on success, else an
/// error code, without raising.
inline constexpr Operation<int32_t(FileSystem, HostPath, int32_t, HostFile*)> OpenFile{Table::PendSupport,
                                                                                       26};
/// Closes a file.
inline constexpr Operation<void(HostFile)> CloseFile{Table::PendSupport, 29};
/// A read stream over a file with a buffer of a size.
inline constexpr Operation<HostStream(HostFile, int32_t)> NewFileReadStream{Table::PendSupport, 40};
/// Closes a stream.
inline constexpr Operation<void(HostStream)> CloseStream{Table::PendSupport, 45};
/// Writes the 64-bit size of a file (-1 when unknown); the last argument is unused (pass 0).
inline constexpr Operation<void(HostFile, int64_t*, int32_t)> FileSize64{Table::PendSupport, 51};
/// A host path from a path in a named form (file system, kind atom "WinUnicodePath", path,
/// path it is relative to or none).
inline constexpr Operation<HostPath(FileSystem, Atom, const char16_t*, HostPath)> PathFromString{
    Table::PendSupport, 52};
/// Fills what the file layer knows of a file (file system, path, record with its size set);
/// false when the file cannot be asked.
inline constexpr Operation<bool(FileSystem, HostPath, FileProperties*)> FilePropertiesOf{Table::PendSupport,
                                                                                         58};
/// Writes the device-independent text of a path, relative to another path when one is given
/// (file system, path, relative-to path or none, out text).
inline constexpr Operation<void(FileSystem, HostPath, HostPath, HostText)> DisplayPath{Table::PendSupport,
                                                                                       105};
/// A 16.16 number as a float.
inline constexpr Operation<float(Fixed)> FixedToFloat{Table::PendSupport, 110};
/// A float as a 16.16 number.
inline constexpr Operation<Fixed(float)> FloatToFixed{Table::PendSupport, 111};
/// The size of a file as 32 bits (clamped).
inline constexpr Operation<int32_t(HostFile)> FileSize{Table::PendSupport, 117};
/// The default file system, over the machine's files.
inline constexpr Operation<FileSystem()> DefaultFileSystem{Table::PendSupport, 120};

// Our slots (no calling code fixes their numbers).

/// A read stream over bytes that the caller keeps alive until the stream is closed.
inline constexpr Operation<HostStream(const char*, int64_t)> NewMemoryReadStream{Table::PendSupport, 900};
/// Divides two 16.16 numbers.
inline constexpr Operation<Fixed(Fixed, Fixed)> FixedDivide{Table::PendSupport, 901};
/// Writes the product of two matrices (first applied first).
inline constexpr Operation<void(const FixedMatrix*, const FixedMatrix*, FixedMatrix*)> ConcatMatrix{
    Table::PendSupport, 902};
/// Writes the bounding rectangle of a rectangle transformed by a matrix.
inline constexpr Operation<void(const FixedMatrix*, const FixedRect*, FixedRect*)> TransformRect{
    Table::PendSupport, 903};
/// Reads up to a count of bytes from a stream into a buffer; returns the bytes read.
inline constexpr Operation<int64_t(HostStream, char*, int64_t)> ReadStream{Table::PendSupport, 904};
/// Moves the read position of an open file (file, position from the start).
inline constexpr Operation<void(HostFile, int64_t)> SetFilePosition64{Table::PendSupport, 905};
/// Reads up to a count of bytes at an open file's position into a buffer and moves the
/// position past them; returns the bytes read.
inline constexpr Operation<int64_t(HostFile, char*, int64_t)> ReadFile{Table::PendSupport, 906};

/// OpenFile's modes.
inline constexpr int32_t kOpenRead = 1;
inline constexpr int32_t kOpenWrite = 2;

}  // namespace pdf::PendSupport
