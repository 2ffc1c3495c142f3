// Reading a zip archive held in memory, within the bounds of limits.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct zip;

namespace standins::document {

/// A zip archive over bytes that it keeps. Entry names are looked up ignoring case, as part names are.
class ZipArchive {
 public:
  /// Opens the archive; throws PackageError when it is not a readable zip.
  explicit ZipArchive(std::string bytes);
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;
  ~ZipArchive();

  /// Entry names as stored, in archive order.
  const std::vector<std::string>& Names() const { return names_; }
  bool Has(std::string_view name) const;
  /// The inflated bytes of an entry; nullopt when absent, encrypted, damaged or over the bounds.
  std::optional<std::string> Read(std::string_view name);
  /// The reason the last Read returned nullopt.
  const std::string& LastError() const { return lastError_; }

 private:
  std::optional<int64_t> IndexOf(std::string_view name) const;
  std::optional<std::string> ReadIndex(int64_t index);

  std::string bytes_;
  zip* archive_ = nullptr;
  std::vector<std::string> names_;
  std::unordered_map<std::string, int64_t> byLowerName_;
  uint64_t inflatedSoFar_ = 0;
  std::string lastError_;
};

/// Lower-cases ASCII letters, as part names compare.
std::string LowerAscii(std::string_view text);

}  // namespace standins::document
