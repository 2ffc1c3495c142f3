// The mail merge to PDF: one PDF per data record of Word's mail-merge main document.
#pragma once

#include <cstdint>

#include "platform/com/dispatch.h"

namespace vlmx {

/// Merges the chosen records in batches, converts each batch once, cuts it into one PDF per
/// record and, in the mail modes, mails each PDF. 0 when every record was converted (and
/// mailed or passed over by the user's choice), -1 for a failure or a cancel, or a batch
/// conversion's own non-zero result. `options` must answer IConversionOptions.
int32_t MailMergeToPdf(com::IDispatch* application, com::IUnknown* options);

}  // namespace vlmx
