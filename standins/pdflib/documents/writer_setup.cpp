#include "standins/pdflib/documents/writer_setup.h"

#include <string>

#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/document_save.h"
#include "standins/pdflib/documents/pdfa_claim.h"
#include "standins/pdflib/documents/qpdf_headers.h"
#include "standins/pdflib/security/standard_encryption.h"

namespace standins::pdflib {
namespace {

std::string VersionText(const Document& document) {
  return std::to_string(document.MajorVersion()) + "." + std::to_string(document.MinorVersion());
}

bool AllowsObjectStreams(const Document& document) {
  return document.MajorVersion() > 1 || document.MinorVersion() >= 5;
}

/// PDF/A wants an end-of-line before every `endstream` and a /Length that counts exactly the
/// bytes between the two end-of-lines; qpdf's /Length counts the data alone, the added
/// end-of-line not included, which empty streams keep as well.
void UsePdfaStreamLayout(QPDFWriter& writer) { writer.setNewlineBeforeEndstream(true); }

}  // namespace

WriterSettings SettingsFor(Document& document, const SaveOptions& options) {
  WriterSettings settings;
  settings.majorVersion = document.MajorVersion();
  settings.minorVersion = document.MinorVersion();
  settings.objectStreams = options.objectStreams && AllowsObjectStreams(document);
  // PDF/A wants an end-of-line before every `endstream` and a /Length that counts the data
  // alone, the added end-of-line not included.
  settings.pdfaStreamLayout = ClaimsPdfA(document);
  settings.linearize = options.linearize;
  settings.security = options.security;
  return settings;
}

void SetUpWriter(QPDFWriter& writer, Document& document, const SaveOptions& options) {
  writer.setMinimumPDFVersion(VersionText(document));
  writer.setCompressStreams(true);
  writer.setStreamDataMode(qpdf_s_compress);
  if (options.objectStreams && AllowsObjectStreams(document)) writer.setObjectStreamMode(qpdf_o_generate);
  if (options.linearize) writer.setLinearization(true);
  if (ClaimsPdfA(document)) UsePdfaStreamLayout(writer);
  if (options.security) ApplyStandardEncryption(writer, *options.security);
}

}  // namespace standins::pdflib
