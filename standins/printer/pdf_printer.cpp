/*
 * Runs a print job by taking its job-control values and drawing the document into the file they
 * name, with every exception turned into an error code for the spooler.
 */
#include "standins/printer/pdf_printer.h"

#include <optional>
#include <system_error>

#include "platform/win/error_codes.h"
#include "platform/win/files.h"
#include "standins/printer/job_control.h"
#include "standins/printer/printed_copy.h"

namespace standins::printer {
namespace {

constexpr win::DWORD kWriteFault = 29;  // ERROR_WRITE_FAULT

}  // namespace

win::DWORD PrintToPdf(const win::PrintJob& job) {
  // Taken before the document is checked, so a job without a document uses up its values too.
  const std::optional<JobControl> control = TakeJobControl(job.documentName);
  if (!control || job.document == nullptr) return win::ERROR_INVALID_PARAMETER;
  try {
    WritePrintedCopy(job.document, control->outFile);
    return win::ERROR_SUCCESS;
  } catch (...) {
    win::DeleteFileW(control->outFile);
    return kWriteFault;
  }
}

}  // namespace standins::printer
