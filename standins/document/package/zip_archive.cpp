/*
 * Opens a zip held in memory through libzip and inflates its entries on request, within the bounds
 * of limits.h. The constructor opens the bytes, trying once more with a rebuilt directory if
 * libzip refuses them, and then indexes the entries by lower-cased name. Lookups go through that
 * index, and ReadIndex does the inflating. The running count of inflated bytes belongs to the
 * archive, so reading the same part twice spends the total budget twice.
 */
#include "standins/document/package/zip_archive.h"

#include <zip.h>

#include <memory>

#include "standins/document/package/limits.h"
#include "standins/document/package/package_error.h"
#include "standins/document/package/zip_recovery.h"

namespace standins::document {
namespace {

constexpr size_t kReadChunk = 64 * 1024;

struct FileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

/// The archive, or null when libzip cannot read it.
zip* TryOpen(const std::string& bytes) {
  zip_error_t error;
  zip_error_init(&error);
  // The 0 leaves the buffer with the caller: libzip reads straight from it, so the string must
  // outlive the archive and stay unchanged while it is open.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  zip_error_fini(&error);
  // An opened archive owns its source; only after a failed open is it freed here.
  if (!archive && source) zip_source_free(source);
  return archive;
}

bool InflatesTooFar(uint64_t inflated, uint64_t compressed) {
  if (inflated <= limits::kRatioCheckedBytes) return false;
  // No stated compressed size counts as too far and also avoids dividing by zero. The division
  // rounds down, so with a limit of R, 1,000 compressed bytes may yield 1,000 x R + 999.
  return compressed == 0 || inflated / compressed > limits::kCompressionRatio;
}

}  // namespace

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

ZipArchive::ZipArchive(std::string bytes) : bytes_(std::move(bytes)) {
  if (bytes_.size() > limits::kPackageBytes) throw PackageError("the file is too large to open");
  archive_ = TryOpen(bytes_);
  if (!archive_) {
    // A damaged or missing central directory: the entries' own headers may still be sound.
    std::optional<std::string> rebuilt = RebuildCentralDirectory(bytes_);
    if (rebuilt) {
      // The string may be replaced only because no archive is open on it.
      bytes_ = std::move(*rebuilt);
      archive_ = TryOpen(bytes_);
    }
  }
  if (!archive_)
    throw PackageError("the file is not a .docx package (not a readable zip archive, or truncated)");
  const int64_t count = zip_get_num_entries(archive_, 0);
  if (count < 0 || count > limits::kEntries) {
    // The destructor does not run when a constructor throws, so the handle is released here.
    zip_close(archive_);
    archive_ = nullptr;
    throw PackageError("the package has too many parts");
  }
  for (int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0);
    // An entry without a name still takes a slot, which keeps positions in names_ equal to
    // libzip's indexes.
    names_.emplace_back(name ? name : "");
    // emplace keeps the first of two names that differ only in case.
    if (name) byLowerName_.emplace(LowerAscii(name), i);
  }
}

ZipArchive::~ZipArchive() {
  if (archive_) zip_discard(archive_);
}

std::optional<int64_t> ZipArchive::IndexOf(std::string_view name) const {
  // One leading slash is dropped, so "/word/document.xml" finds "word/document.xml".
  if (!name.empty() && name.front() == '/') name.remove_prefix(1);
  const auto found = byLowerName_.find(LowerAscii(name));
  if (found == byLowerName_.end()) return std::nullopt;
  return found->second;
}

bool ZipArchive::Has(std::string_view name) const { return IndexOf(name).has_value(); }

std::optional<std::string> ZipArchive::Read(std::string_view name) {
  const auto index = IndexOf(name);
  if (!index) {
    lastError_ = "the part is missing";
    return std::nullopt;
  }
  return ReadIndex(*index);
}

std::optional<std::string> ZipArchive::ReadIndex(int64_t index) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) != 0) {
    lastError_ = "the part's entry is damaged";
    return std::nullopt;
  }
  if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
    lastError_ = "the part is encrypted";
    return std::nullopt;
  }
  // An unstated size becomes 0 and passes this early check; the loop below then does the bounding.
  const uint64_t stated = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
  const uint64_t compressed = (stat.valid & ZIP_STAT_COMP_SIZE) ? stat.comp_size : 0;
  if (stated > limits::kPartBytes || InflatesTooFar(stated, compressed)) {
    lastError_ = "the part inflates beyond the allowed size";
    return std::nullopt;
  }
  std::unique_ptr<zip_file_t, FileCloser> file(
      zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0));
  if (!file) {
    lastError_ = "the part cannot be inflated";
    return std::nullopt;
  }
  // The stated size may lie, so the bounds hold on what actually comes out.
  std::string out;
  char chunk[kReadChunk];
  for (;;) {
    const zip_int64_t got = zip_fread(file.get(), chunk, sizeof chunk);
    if (got < 0) {
      lastError_ = "the part is damaged";
      return std::nullopt;
    }
    if (got == 0) break;
    out.append(chunk, static_cast<size_t>(got));
    // Bytes count towards the archive's total even when this read fails later.
    inflatedSoFar_ += static_cast<uint64_t>(got);
    if (out.size() > limits::kPartBytes || inflatedSoFar_ > limits::kTotalInflatedBytes ||
        InflatesTooFar(out.size(), compressed)) {
      lastError_ = "the part inflates beyond the allowed size";
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace standins::document
