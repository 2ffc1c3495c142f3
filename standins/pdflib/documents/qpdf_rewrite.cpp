/*
 * Parses the in-memory file with qpdf and writes it out again through a checked output file, all
 * within one call.
 */
#include "standins/pdflib/documents/qpdf_rewrite.h"

#include "standins/pdflib/documents/qpdf_headers.h"

#include "standins/pdflib/documents/checked_output_file.h"
#include "standins/pdflib/documents/deflate_level.h"
#include "standins/pdflib/documents/writer_setup.h"

namespace standins::pdflib {

void RewriteWithQpdf(const std::string& plainFile, const std::string& path, const std::string& shownPath,
                     const WriterSettings& settings) {
  QPDF pdf;
  pdf.setSuppressWarnings(true);
  // qpdf reads from this buffer without copying it, so plainFile has to stay unchanged until the
  // write has ended.
  pdf.processMemoryFile(shownPath.c_str(), plainFile.data(), plainFile.size());
  UseLibraryDeflateLevel();
  CheckedOutputFile file(path, shownPath);
  QPDFWriter writer(pdf);
  writer.setOutputPipeline(file.Sink());
  SetUpWriter(writer, settings);
  writer.write();
  file.Finish();
}

}  // namespace standins::pdflib
