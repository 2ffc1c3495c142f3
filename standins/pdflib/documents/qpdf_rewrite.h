// The second pass of a save that encrypts or linearises: qpdf reads the file that the file
// writer made in memory and writes the final file from it with the save's settings.
#pragma once

#include <string>

namespace standins::pdflib {

struct WriterSettings;

/// Reads the whole file `plainFile` and writes it to `path` as `settings` ask; messages name
/// `shownPath`. Raises kWriteFailed when a byte did not reach the disk, and lets qpdf's errors
/// through.
void RewriteWithQpdf(const std::string& plainFile, const std::string& path, const std::string& shownPath,
                     const WriterSettings& settings);

}  // namespace standins::pdflib
