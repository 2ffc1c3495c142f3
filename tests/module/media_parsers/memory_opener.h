// An opener over files held in memory, counting how often each was opened.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "module/media/media_file_opener.h"
#include "module/media/memory_io.h"

namespace media_testing {

class MemoryOpener : public vlmx::MediaFileOpener {
 public:
  std::unique_ptr<vlmx::BaseIO> OpenForReading(std::u16string_view path) override {
    ++opened[std::u16string(path)];
    const auto found = files.find(std::u16string(path));
    if (found == files.end()) return nullptr;
    return std::make_unique<vlmx::MemoryIO>(found->second);
  }

  std::map<std::u16string, std::vector<uint8_t>> files;
  std::map<std::u16string, int> opened;
};

}  // namespace media_testing
