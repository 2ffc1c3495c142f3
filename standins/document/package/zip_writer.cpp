/*
 * Collects named byte strings and turns them into a zip in a libzip memory buffer, which is read
 * back as a string. Add only stores; Finish does the libzip work and leaves the entries in place,
 * so it can be called again.
 */
#include "standins/document/package/zip_writer.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace standins::document {
namespace {

struct SourceReleaser {
  void operator()(zip_source_t* source) const { zip_source_free(source); }
};

std::string ReadBack(zip_source_t* source) {
  // Call this only after zip_close, which is what writes the archive into the source.
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_source_stat(source, &stat) != 0 || zip_source_open(source) != 0) {
    throw std::runtime_error("cannot read back the written archive");
  }
  std::string out(static_cast<size_t>(stat.size), '\0');
  const zip_int64_t got = zip_source_read(source, out.data(), out.size());
  zip_source_close(source);
  if (got < 0 || static_cast<size_t>(got) != out.size()) throw std::runtime_error("short archive read");
  return out;
}

}  // namespace

void ZipWriter::Add(std::string name, std::string bytes) {
  entries_.emplace_back(std::move(name), std::move(bytes));
}

std::string ZipWriter::Finish() const {
  zip_error_t error;
  zip_error_init(&error);
  std::unique_ptr<zip_source_t, SourceReleaser> target(zip_source_buffer_create(nullptr, 0, 0, &error));
  if (!target) throw std::runtime_error("cannot make an archive buffer");
  zip_source_keep(target.get());  // zip_close releases its reference; ours reads the result back
  zip* archive = zip_open_from_source(target.get(), ZIP_TRUNCATE, &error);
  zip_error_fini(&error);
  if (!archive) throw std::runtime_error("cannot start an archive");
  for (const auto& [name, bytes] : entries_) {
    // libzip borrows these bytes and reads them at zip_close, so entries_ must not change before
    // then.
    zip_source_t* data = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    // With the overwrite flag, a name added twice keeps the later bytes.
    if (!data || zip_file_add(archive, name.c_str(), data, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
      // The archive takes over the data source only when adding succeeds.
      if (data) zip_source_free(data);
      zip_discard(archive);
      throw std::runtime_error("cannot add " + name + " to the archive");
    }
  }
  if (zip_close(archive) != 0) {
    // A failed zip_close leaves the archive open, so it still has to be discarded.
    zip_discard(archive);
    throw std::runtime_error("cannot write the archive");
  }
  return ReadBack(target.get());
}

}  // namespace standins::document
