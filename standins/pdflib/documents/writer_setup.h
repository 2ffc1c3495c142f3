// How every save writes its file: version, object streams, the stream layout that PDF/A asks
// of a document that claims it, linearisation and encryption. The file writer reads these
// settings, and so does qpdf's writer when it encrypts or linearises the file that ours made.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/pdf/security_record.h"

class QPDFWriter;

namespace standins::pdflib {

class Document;
struct SaveOptions;

/// What one save writes, decided once from the document and the options.
struct WriterSettings {
  int32_t majorVersion = 1;
  int32_t minorVersion = 7;
  /// Object streams and a cross-reference stream, rather than a classic table.
  bool objectStreams = false;
  /// An end-of-line before every `endstream`, which PDF/A asks for.
  bool pdfaStreamLayout = false;
  bool linearize = false;
  std::optional<pdf::StandardSecurityRecord> security;

  /// Whether qpdf rewrites the file that the file writer made.
  bool NeedsQpdfPass() const { return linearize || security.has_value(); }
};

/// The settings of a save of `document`; the one place that decides them.
WriterSettings SettingsFor(Document& document, const SaveOptions& options);

/// Sets up qpdf's writer to rewrite a file that the file writer made with `settings`: its
/// streams are compressed already and are copied as they are.
void SetUpWriter(QPDFWriter& writer, const WriterSettings& settings);

}  // namespace standins::pdflib
