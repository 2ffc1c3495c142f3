#include "module/workflow/printed_pdf.h"

#include "module/include/hft_table.h"
#include "module/include/host_error.h"
#include "module/include/host_frame.h"
#include "module/structmodel/host_text.h"
#include "module/structmodel/page_range_selection.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pend_support.h"

namespace vlmx {

pdf::Document OpenPrintedPdf(const std::u16string& path) {
  const HostFrame frame;
  const ScopedHostPath hostPath(path);
  if (hostPath.Get().IsNone()) throw _miExceptionInfo();
  return CallHost(pdf::DocModel::Open, hostPath.Get(), CallHost(pdf::PendSupport::DefaultFileSystem),
                  &OpenPasswordCallback, false);
}

void ClosePrintedPdf(pdf::Document& document) {
  if (document.IsNone()) return;
  const pdf::Document open = document;
  document = pdf::Document();
  TryHostStep("ClosePrintedPdf", [&] { CallHost(pdf::DocModel::Close, open); });
}

}  // namespace vlmx
