#include "standins/pdflib/documents/writer_setup.h"

#include <string>

#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/document_save.h"
#include "standins/pdflib/documents/pdfa_claim.h"
#include "standins/pdflib/documents/qpdf_headers.h"
#include "standins/pdflib/security/standard_encryption.h"

namespace standins::pdflib {
namespace {

std::string VersionText(const WriterSettings& settings) {
  return std::to_string(settings.majorVersion) + "." + std::to_string(settings.minorVersion);
}

bool AllowsObjectStreams(const Document& document) {
  return document.MajorVersion() > 1 || document.MinorVersion() >= 5;
}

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

void SetUpWriter(QPDFWriter& writer, const WriterSettings& settings) {
  writer.setMinimumPDFVersion(VersionText(settings));
  // Every stream but the catalog's metadata is compressed already; decoding and deflating them
  // again would give the same bytes. The metadata stays readable without decoding.
  writer.setCompressStreams(true);
  writer.setDecodeLevel(qpdf_dl_none);
  if (settings.objectStreams) writer.setObjectStreamMode(qpdf_o_generate);
  if (settings.linearize) writer.setLinearization(true);
  if (settings.pdfaStreamLayout) writer.setNewlineBeforeEndstream(true);
  if (settings.security) ApplyStandardEncryption(writer, *settings.security);
}

}  // namespace standins::pdflib
