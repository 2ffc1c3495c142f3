/*
 * Builds a fingerprint of a package from its file size, modification time and zip directory,
 * without inflating an entry. Of makes the cheap file system checks first, and only then does
 * DirectoryOf open the archive and collect its entries through EntryAt. A failure at any step
 * gives nullopt, not a partial signature.
 */
#include "standins/document/package/package_signature.h"

#include <zip.h>

#include <memory>
#include <system_error>

#include "standins/document/package/limits.h"

namespace standins::document {
namespace {

// Discarding closes the archive without writing anything back to the file.
struct ArchiveCloser {
  void operator()(zip* archive) const { zip_discard(archive); }
};
using OpenArchive = std::unique_ptr<zip, ArchiveCloser>;

/// Reads the central directory only; null when libzip cannot.
OpenArchive OpenDirectory(const std::filesystem::path& path) {
  int error = 0;
  return OpenArchive(zip_open(path.c_str(), ZIP_RDONLY, &error));
}

// libzip flags in `valid` which fields it could fill in; an entry lacking one of these cannot be
// compared.
constexpr zip_uint64_t kNeeded = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_CRC;

std::optional<PackageSignature::Entry> EntryAt(zip* archive, zip_uint64_t index) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive, index, 0, &stat) != 0 || (stat.valid & kNeeded) != kNeeded) return std::nullopt;
  // The name belongs to libzip, so it is copied into the Entry while the archive is still open.
  return PackageSignature::Entry{stat.name, stat.size, stat.crc};
}

std::optional<std::vector<PackageSignature::Entry>> DirectoryOf(const std::filesystem::path& path) {
  const OpenArchive archive = OpenDirectory(path);
  if (!archive) return std::nullopt;
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  // The bound is checked before the count is used to reserve memory.
  if (count < 0 || count > limits::kEntries) return std::nullopt;
  std::vector<PackageSignature::Entry> entries;
  entries.reserve(static_cast<size_t>(count));
  for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
    std::optional<PackageSignature::Entry> entry = EntryAt(archive.get(), index);
    if (!entry) return std::nullopt;
    entries.push_back(std::move(*entry));
  }
  // Entries stay in archive order, and equality of signatures depends on that order.
  return entries;
}

}  // namespace

std::optional<PackageSignature> PackageSignature::Of(const std::filesystem::path& path) {
  std::error_code error;
  PackageSignature signature;
  signature.fileSize = std::filesystem::file_size(path, error);
  if (error || signature.fileSize > limits::kPackageBytes) return std::nullopt;
  signature.modified = std::filesystem::last_write_time(path, error);
  if (error) return std::nullopt;
  std::optional<std::vector<Entry>> entries = DirectoryOf(path);
  if (!entries) return std::nullopt;
  signature.entries = std::move(*entries);
  return signature;
}

}  // namespace standins::document
