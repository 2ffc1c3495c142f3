// How the media probes reach a file named by a Windows path.
#pragma once

#include <memory>
#include <string_view>

namespace vlmx {

class BaseIO;

/// Opens media files for reading. The host binding implements it over the host PDF library's
/// file system (default file system, a "WinUnicodePath" path name, a read-only file stream).
class MediaFileOpener {
 public:
  virtual ~MediaFileOpener() = default;
  /// An open read-only stream over the file; null when it cannot be opened.
  virtual std::unique_ptr<BaseIO> OpenForReading(std::u16string_view path) = 0;
};

}  // namespace vlmx
