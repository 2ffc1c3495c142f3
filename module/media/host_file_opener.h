// Media files read through the host PDF library's file system, for the media probes.
#pragma once

#include "module/media/media_file_opener.h"

namespace vlmx {

/// Opens a file through the host's default file system ("WinUnicodePath") as a stream that
/// reads where the probe seeks; nothing when the host cannot open it, or raises an error.
class HostFileOpener final : public MediaFileOpener {
 public:
  std::unique_ptr<BaseIO> OpenForReading(std::u16string_view path) override;
};

}  // namespace vlmx
