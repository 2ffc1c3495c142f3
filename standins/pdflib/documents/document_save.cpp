#include "standins/pdflib/documents/document_save.h"

#include <sys/stat.h>
#include <unistd.h>
#include "standins/pdflib/documents/qpdf_headers.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/documents/background_release.h"
#include "standins/pdflib/documents/checked_output_file.h"
#include "standins/pdflib/documents/deflate_level.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/outline.h"
#include "standins/pdflib/documents/pdf_file_writer.h"
#include "standins/pdflib/documents/qpdf_export.h"
#include "standins/pdflib/documents/save_events.h"
#include "standins/pdflib/documents/save_target.h"
#include "standins/pdflib/documents/stream_precompression.h"
#include "standins/pdflib/documents/writer_setup.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/fonts/embedded_fonts.h"
#include "standins/pdflib/fonts/font_trimming.h"
#include "standins/pdflib/structure/structure_finish.h"

namespace standins::pdflib {
namespace {

/// mkstemp makes files that only their owner may read; a saved PDF is an ordinary file.
constexpr mode_t kNewFileMode = 0644;

/// A temporary file beside the target; removed unless it was renamed into place.
class TemporaryFile {
 public:
  /// Messages name `shownPath`, the file the user asked for.
  TemporaryFile(const std::string& target, const std::string& shownPath) : shownPath_(shownPath) {
    std::vector<char> name(target.begin(), target.end());
    for (char c : std::string_view(".XXXXXX")) name.push_back(c);
    name.push_back('\0');
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0) RaiseWriteFailure(shownPath_);
    fchmod(descriptor, kNewFileMode);
    close(descriptor);
    path_ = name.data();
  }
  ~TemporaryFile() {
    if (!path_.empty()) std::remove(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& Path() const { return path_; }

  /// Moves the file over the target; afterwards there is nothing left to remove.
  void RenameTo(const std::string& target) {
    if (std::rename(path_.c_str(), target.c_str()) != 0) RaiseWriteFailure(shownPath_);
    path_.clear();
  }

 private:
  std::string shownPath_;
  std::string path_;
};

/// The qpdf document that a save writes, with the export and the writer that refer to it. They
/// go together, the writer first; none of them reads the store once the file is written.
struct QpdfCopy {
  explicit QpdfCopy(ObjectStore& store) : exporter(store, target) {
    target.setSuppressWarnings(true);
    target.emptyPDF();
  }

  QPDF target;
  QpdfExport exporter;
  std::unique_ptr<QPDFWriter> writer;
};

void WriteThroughQpdf(Document& document, const std::string& path, const std::string& shownPath,
                      const SaveOptions& options) {
  auto copy = std::make_shared<QpdfCopy>(document.Objects());
  copy->exporter.ExportTrailer(document.Trailer());
  PrecompressStreams(document.Objects(), copy->target, copy->exporter.UnencodedStreams());
  CheckedOutputFile file(path, shownPath);
  UseLibraryDeflateLevel();
  copy->writer = std::make_unique<QPDFWriter>(copy->target);
  QPDFWriter& writer = *copy->writer;
  writer.setOutputPipeline(file.Sink());
  SetUpWriter(writer, document, options);
  writer.write();
  file.Finish();
  // The writer keeps a pointer to the file's sink; it never uses it again once written.
  ReleaseInBackground(std::move(copy));
}

void WriteOwnFile(Document& document, const std::string& path, const std::string& shownPath,
                  const WriterSettings& settings) {
  CheckedOutputFile file(path, shownPath);
  WritePdfFile(document.Objects(), document.Trailer(), settings, *file.Sink());
  file.Finish();
}

/// Whether the file writer makes the whole file; encrypted and linearised saves go through
/// qpdf's writer.
bool WritesItself(const WriterSettings& settings) { return !settings.NeedsQpdfPass(); }

void WriteFile(Document& document, const std::string& path, const std::string& shownPath,
               const SaveOptions& options) {
  const WriterSettings settings = SettingsFor(document, options);
  if (WritesItself(settings)) {
    WriteOwnFile(document, path, shownPath, settings);
  } else {
    WriteThroughQpdf(document, path, shownPath, options);
  }
}

}  // namespace

void SaveDocument(Document& document, const std::string& path, const SaveOptions& options) {
  // One qpdf copy at a time: the last save's is gone before this one makes its own.
  FinishBackgroundRelease();
  const SavingScope saving;
  TrimInsertedFonts(document);
  FinishEmbeddedFonts(document);
  FinishOutline(document);
  const std::optional<OwnedMarkedContent> owned = FinishStructure(document);
  document.Contents().WriteBackAll(owned ? &*owned : nullptr);
  // The pages' streams now hold all that their parsed contents did; the writer needs room for
  // its own copy of every object more than it needs those.
  document.Contents().ReleasePageObjects();
  const std::string target = SaveTargetOf(path);
  TemporaryFile temporary(target, path);
  try {
    WriteFile(document, temporary.Path(), path, options);
  } catch (const HostError&) {
    throw;
  } catch (const std::exception& failure) {
    Raise(ErrorCode::kWriteFailed, std::string("save: ") + failure.what());
  }
  temporary.RenameTo(target);
  document.SetPath(path);
}

}  // namespace standins::pdflib
