// PendSupport: memory, 16.16 arithmetic and the file layer.
#include "platform/pdf/pend_support.h"

#include <sys/stat.h>

#include <cstdlib>
#include <ctime>

#include "platform/pdf/table_builder.h"
#include "platform/win/paths.h"
#include "platform/win/text.h"
#include "standins/pdflib/content/geometry.h"
#include "standins/pdflib/documents/handles.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/tables/guarded.h"
#include "standins/pdflib/tables/handle_codec.h"
#include "standins/pdflib/tables/host_streams.h"
#include "standins/pdflib/tables/host_texts.h"
#include "standins/pdflib/tables/library_tables.h"

namespace standins::pdflib {
namespace {

namespace support = pdf::PendSupport;

/// The one file system: the machine's files.
const pdf::FileSystem kDefaultFileSystem{MakeHandle(0, HandleSpace::kFileSystem, 1)};

pdf::HostPath PathFromString(pdf::FileSystem, pdf::Atom kind, const char16_t* path,
                             pdf::HostPath relativeTo) {
  if (path == nullptr) Raise(ErrorCode::kBadArgument, "path: none given");
  const std::string& kindText = AtomText(FromAtom(kind));
  if (kindText != "WinUnicodePath") Raise(ErrorCode::kUnsupported, "path kind " + kindText);
  std::u16string windows(path);
  if (!relativeTo.IsNone() && !windows.empty() && windows.find(u':') == std::u16string::npos &&
      !win::IsPathSeparator(windows.front())) {
    windows = win::JoinPath(win::FromNativePath(NativePathOf(relativeTo)), windows);
  }
  const std::optional<std::string> native = win::ToNativePath(windows);
  if (!native) Raise(ErrorCode::kBadArgument, "path cannot be read");
  return NewHostPath(*native);
}

/// A path in the folder of the base (or below it) reads relative to that folder, with forward
/// slashes; any other reads in full.
void DisplayPath(pdf::FileSystem, pdf::HostPath path, pdf::HostPath base, pdf::HostText out) {
  const std::string& native = NativePathOf(path);
  const std::string folder = base.IsNone() ? std::string() : NativePathOf(base);
  const std::string baseFolder = folder.substr(0, folder.find_last_of('/') + 1);
  if (!baseFolder.empty() && native.rfind(baseFolder, 0) == 0)
    HostTextOf(out) = win::Utf8ToUtf16(native.substr(baseFolder.size()));
  else
    HostTextOf(out) = win::FromNativePath(native);
}

pdf::HostDate DateOf(time_t seconds) {
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  return {static_cast<int16_t>(parts.tm_year + 1900),
          static_cast<int16_t>(parts.tm_mon + 1),
          static_cast<int16_t>(parts.tm_mday),
          static_cast<int16_t>(parts.tm_hour),
          static_cast<int16_t>(parts.tm_min),
          static_cast<int16_t>(parts.tm_sec),
          0};
}

bool FileProperties(pdf::FileSystem, pdf::HostPath path, pdf::FileProperties* properties) {
  if (properties == nullptr) return false;
  struct stat status {};
  if (stat(NativePathOf(path).c_str(), &status) != 0) return false;
  properties->hasCreationDate = true;
  properties->creationDate = DateOf(status.st_ctime);
  properties->hasModificationDate = true;
  properties->modificationDate = DateOf(status.st_mtime);
  properties->fileSize = static_cast<int64_t>(status.st_size);
  return true;
}

void BindMemoryAndNumbers(pdf::TableBuilder& tables) {
  tables.Bind(
      support::Allocate,
      +[](int64_t size) { return size < 0 ? nullptr : std::malloc(static_cast<size_t>(size)); });
  tables.Bind(
      support::Free, +[](void* block) { std::free(block); });
  tables.Bind(
      support::FixedToFloat, +[](pdf::Fixed value) { return static_cast<float>(FromFixed(value)); });
  tables.Bind(
      support::FloatToFixed, +[](float value) { return ToFixed(value); });
  tables.Bind(support::FixedDivide, Guard([](pdf::Fixed a, pdf::Fixed b) {
                if (b == 0) Raise(ErrorCode::kBadArgument, "division by zero");
                return ToFixed(FromFixed(a) / FromFixed(b));
              }));
  tables.Bind(support::ConcatMatrix,
              Guard([](const pdf::FixedMatrix* first, const pdf::FixedMatrix* second, pdf::FixedMatrix* out) {
                if (first == nullptr || second == nullptr || out == nullptr)
                  Raise(ErrorCode::kBadArgument, "concat matrix");
                *out = ToFixedMatrix(FromFixedMatrix(*first).Then(FromFixedMatrix(*second)));
              }));
  tables.Bind(support::TransformRect,
              Guard([](const pdf::FixedMatrix* matrix, const pdf::FixedRect* rect, pdf::FixedRect* out) {
                if (matrix == nullptr || rect == nullptr || out == nullptr)
                  Raise(ErrorCode::kBadArgument, "transform rect");
                const Box box = FromFixedRect(*rect);
                *out = ToFixedRect(
                    BoxOf(TransformRect(FromFixedMatrix(*matrix), box.left, box.bottom, box.right, box.top)));
              }));
}

void BindFiles(pdf::TableBuilder& tables) {
  tables.Bind(
      support::DefaultFileSystem, +[]() { return kDefaultFileSystem; });
  tables.Bind(support::PathFromString, Guarded<&PathFromString>);
  tables.Bind(support::ReleasePath,
              Guard([](pdf::FileSystem, pdf::HostPath path) { ReleaseHostPath(path); }));
  tables.Bind(support::DisplayPath, Guarded<&DisplayPath>);
  tables.Bind(support::FilePropertiesOf, Guarded<&FileProperties>);
  tables.Bind(support::OpenFile, Guard([](pdf::FileSystem, pdf::HostPath path, int32_t mode,
                                          pdf::HostFile* file) { return OpenHostFile(path, mode, file); }));
  tables.Bind(support::CloseFile, Guarded<&CloseHostFile>);
  tables.Bind(support::FileSize64, Guard([](pdf::HostFile file, int64_t* size, int32_t) {
                if (size != nullptr) *size = HostFileSize(file);
              }));
  tables.Bind(support::FileSize, Guard([](pdf::HostFile file) {
                return static_cast<int32_t>(std::min<int64_t>(HostFileSize(file), INT32_MAX));
              }));
  tables.Bind(support::SetFilePosition64, Guarded<&SetHostFilePosition>);
  tables.Bind(support::ReadFile, Guarded<&ReadHostFile>);
  tables.Bind(support::NewFileReadStream,
              Guard([](pdf::HostFile file, int32_t) { return NewFileStream(file); }));
  tables.Bind(support::NewMemoryReadStream, Guarded<&NewMemoryStream>);
  tables.Bind(support::CloseStream, Guarded<&CloseHostStream>);
  tables.Bind(support::ReadStream, Guarded<&ReadFromStream>);
}

}  // namespace

void BindPendSupport(pdf::TableBuilder& tables) {
  BindMemoryAndNumbers(tables);
  BindFiles(tables);
}

}  // namespace standins::pdflib
