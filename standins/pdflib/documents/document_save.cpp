#include "standins/pdflib/documents/document_save.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/documents/checked_output_file.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/outline.h"
#include "standins/pdflib/documents/pdf_file_writer.h"
#include "standins/pdflib/documents/qpdf_headers.h"

#include <qpdf/Pl_String.hh>

#include "standins/pdflib/documents/qpdf_rewrite.h"
#include "standins/pdflib/documents/save_events.h"
#include "standins/pdflib/documents/save_target.h"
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

void WriteOwnFile(Document& document, const std::string& path, const std::string& shownPath,
                  const WriterSettings& settings) {
  CheckedOutputFile file(path, shownPath);
  WritePdfFile(document.Objects(), document.Trailer(), settings, *file.Sink());
  file.Finish();
}

/// The file writer's file, in memory.
std::string OwnFileInMemory(Document& document, const WriterSettings& settings) {
  std::string bytes;
  Pl_String sink("plain file", nullptr, bytes);
  WritePdfFile(document.Objects(), document.Trailer(), settings, sink);
  return bytes;
}

/// Writes the file that `settings` ask for at `path`: the file writer's own, or, for an
/// encrypted or linearised file, qpdf's rewrite of it. The file to rewrite stays in memory, so
/// that the plain text of a file to be encrypted never reaches the disk.
void WriteFile(Document& document, const std::string& path, const std::string& shownPath,
               const WriterSettings& settings) {
  if (!settings.NeedsQpdfPass()) {
    WriteOwnFile(document, path, shownPath, settings);
    return;
  }
  RewriteWithQpdf(OwnFileInMemory(document, settings), path, shownPath, settings);
}

}  // namespace

void SaveDocument(Document& document, const std::string& path, const SaveOptions& options) {
  const SavingScope saving;
  TrimInsertedFonts(document);
  FinishEmbeddedFonts(document);
  FinishOutline(document);
  const std::optional<OwnedMarkedContent> owned = FinishStructure(document);
  document.Contents().WriteBackAll(owned ? &*owned : nullptr);
  // The pages' streams now hold all that their parsed contents did.
  document.Contents().ReleasePageObjects();
  const std::string target = SaveTargetOf(path);
  TemporaryFile temporary(target, path);
  try {
    WriteFile(document, temporary.Path(), path, SettingsFor(document, options));
  } catch (const HostError&) {
    throw;
  } catch (const std::exception& failure) {
    Raise(ErrorCode::kWriteFailed, std::string("save: ") + failure.what());
  }
  temporary.RenameTo(target);
  document.SetPath(path);
}

}  // namespace standins::pdflib
