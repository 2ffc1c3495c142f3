#include "standins/pdflib/documents/document_save.h"

#include <sys/stat.h>
#include <unistd.h>
#include "standins/pdflib/documents/qpdf_headers.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/documents/checked_output_file.h"
#include "standins/pdflib/documents/deflate_level.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/outline.h"
#include "standins/pdflib/documents/qpdf_export.h"
#include "standins/pdflib/documents/save_events.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/fonts/embedded_fonts.h"
#include "standins/pdflib/fonts/font_trimming.h"
#include "standins/pdflib/security/standard_encryption.h"
#include "standins/pdflib/structure/structure_finish.h"

namespace standins::pdflib {
namespace {

/// mkstemp makes files that only their owner may read; a saved PDF is an ordinary file.
constexpr mode_t kNewFileMode = 0644;

/// A temporary file beside the target; removed unless it was renamed into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& target) {
    std::vector<char> name(target.begin(), target.end());
    for (char c : std::string_view(".XXXXXX")) name.push_back(c);
    name.push_back('\0');
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0) Raise(ErrorCode::kWriteFailed, "save: cannot create a file beside " + target);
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
    if (std::rename(path_.c_str(), target.c_str()) != 0)
      Raise(ErrorCode::kWriteFailed, "save: rename to " + target);
    path_.clear();
  }

 private:
  std::string path_;
};

std::string VersionText(const Document& document) {
  return std::to_string(document.MajorVersion()) + "." + std::to_string(document.MinorVersion());
}

bool AllowsObjectStreams(const Document& document) {
  return document.MajorVersion() > 1 || document.MinorVersion() >= 5;
}

void ApplyEncryption(QPDFWriter& writer, const Document& document, const SaveEncryption& security) {
  const bool aes256 = document.MajorVersion() > 1 || document.MinorVersion() >= 7;
  if (aes256) {
    writer.setR6EncryptionParameters(security.userPassword.c_str(), security.ownerPassword.c_str(),
                                     security.allowAccessibility, security.allowCopy, security.allowAssemble,
                                     security.allowAnnotate, security.allowFillForms, security.allowModify,
                                     security.allowHighQualityPrint ? qpdf_r3p_full
                                     : security.allowPrint          ? qpdf_r3p_low
                                                                    : qpdf_r3p_none,
                                     true);
    return;
  }
  writer.setR4EncryptionParametersInsecure(security.userPassword.c_str(), security.ownerPassword.c_str(),
                                           security.allowAccessibility, security.allowCopy,
                                           security.allowAssemble, security.allowAnnotate,
                                           security.allowFillForms, security.allowModify,
                                           security.allowHighQualityPrint ? qpdf_r3p_full
                                           : security.allowPrint          ? qpdf_r3p_low
                                                                          : qpdf_r3p_none,
                                           true, true);
}

void WriteFile(Document& document, const std::string& path, const SaveOptions& options) {
  QPDF target;
  target.setSuppressWarnings(true);
  target.emptyPDF();
  QpdfExport(document.Objects(), target).ExportTrailer(document.Trailer());
  CheckedOutputFile file(path);
  UseLibraryDeflateLevel();
  QPDFWriter writer(target);
  writer.setOutputFile(path.c_str(), file.Get(), false);
  writer.setMinimumPDFVersion(VersionText(document));
  writer.setCompressStreams(true);
  writer.setStreamDataMode(qpdf_s_compress);
  if (options.objectStreams && AllowsObjectStreams(document)) writer.setObjectStreamMode(qpdf_o_generate);
  if (options.linearize) writer.setLinearization(true);
  if (options.standardSecurity) {
    ApplyStandardEncryption(writer, *options.standardSecurity);
  } else if (options.encryption) {
    ApplyEncryption(writer, document, *options.encryption);
  }
  writer.write();
  file.Finish();
}

}  // namespace

void SaveDocument(Document& document, const std::string& path, const SaveOptions& options) {
  const SavingScope saving;
  TrimInsertedFonts(document);
  FinishEmbeddedFonts(document);
  FinishOutline(document);
  const std::optional<OwnedMarkedContent> owned = FinishStructure(document);
  document.Contents().WriteBackAll(owned ? &*owned : nullptr);
  TemporaryFile temporary(path);
  try {
    WriteFile(document, temporary.Path(), options);
  } catch (const HostError&) {
    throw;
  } catch (const std::exception& failure) {
    Raise(ErrorCode::kWriteFailed, std::string("save: ") + failure.what());
  }
  temporary.RenameTo(path);
  document.SetPath(path);
}

}  // namespace standins::pdflib
