// What tells one state of a .docx file from another without reading its parts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace standins::document {

/// A file's size and modification time and its zip directory: the entries' names, sizes and
/// CRCs. Two equal signatures of one path mean the file has not been replaced or rewritten.
struct PackageSignature {
  struct Entry {
    std::string name;
    uint64_t size = 0;
    uint32_t crc = 0;
    bool operator==(const Entry&) const = default;
  };

  uint64_t fileSize = 0;
  std::filesystem::file_time_type modified;
  std::vector<Entry> entries;

  bool operator==(const PackageSignature&) const = default;

  /// The signature of the file as it is now; nullopt when it cannot be read as a zip archive
  /// within the package bounds.
  static std::optional<PackageSignature> Of(const std::filesystem::path& path);
};

}  // namespace standins::document
