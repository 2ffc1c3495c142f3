#include "module/workflow/printed_copy.h"

#include <cstdio>

#include "module/workflow/file_paths.h"
#include "module/workflow/fix_catalog_acroform.h"
#include "module/workflow/print_to_pdf_printer.h"
#include "platform/engine/result.h"
#include "platform/win/clock.h"
#include "platform/win/files.h"

namespace vlmx {
namespace {

constexpr win::DWORD kRetryDelayMs = 100;

/// Whether the printer has let go of the file: it exists and opens.
bool CanOpen(const std::u16string& path) {
  FILE* file = win::_wfopen(path, u"rb");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

bool WaitUntilOpenable(const std::u16string& path, int32_t rounds) {
  for (int32_t round = 0; round < rounds; ++round) {
    if (CanOpen(path)) return true;
    win::Sleep(kRetryDelayMs);
  }
  return false;
}

}  // namespace

PrintedCopyFile::PrintedCopyFile(bool asked) {
  if (!asked) return;
  const std::u16string path = GetTempPdfFileName();
  if (!path.empty() && PrintToPdfPrinter(path)) path_ = path;
}

PrintedCopyFile::~PrintedCopyFile() {
  if (!path_.empty()) DeleteFileIfExists(path_);
}

void TakeOverPrintedCopy(const engine::EngineResult* result, const std::u16string& printedCopyPath,
                         int32_t waitRounds) {
  if (result == nullptr || result->printerRoute == 0 || printedCopyPath.empty()) return;
  if (WaitUntilOpenable(printedCopyPath, waitRounds)) FixCatalogAcroForm(printedCopyPath);
}

}  // namespace vlmx
