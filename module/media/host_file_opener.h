// Media files read through the host PDF library's file system, for the media probes.
#pragma once

#include "module/media/media_file_opener.h"

namespace vlmx {

/// Opens a file through the host's default file system ("WinUnicodePath") and reads it whole
/// into memory; nothing when the host cannot open or read it, or raises an error.
class HostFileOpener final : public MediaFileOpener {
 public:
  /// Files larger than this are not read: no real clip's movie box needs more.
  static constexpr int64_t kLargestFile = int64_t{1} << 31;

  std::unique_ptr<BaseIO> OpenForReading(std::u16string_view path) override;
};

}  // namespace vlmx
