// The mail-merge export: one PDF per record of Word's mail-merge main document.
#include "module/include/errors/swallow.h"
#include "module/include/exports.h"
#include "module/mailmerge/mail_merge_to_pdf.h"

VLMX_EXPORT int32_t VellumixMailMergeToPDF(com::IDispatch* application, com::IUnknown* options) {
  return vlmx::SwallowOr(vlmx::ErrorKinds::Any, "VellumixMailMergeToPDF", -1,
                         [&] { return vlmx::MailMergeToPdf(application, options); });
}
