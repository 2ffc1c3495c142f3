// Opening the printed PDF with the request's password, and keeping only the pages asked for.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

class CConversionContext;

/// The password callback of every open of the printed PDF: tries the request's open password
/// (in the system code page; none when the request has none).
bool OpenPasswordCallback(pdf::Document document);

/// With a page range in the settings (an even number of 32-bit integers), replaces the
/// context's PDF document by a new one holding only the selected pages: for marking modes 1 and
/// 3 the first pair as one run, otherwise every pair in order, a reversed pair backwards. True
/// when the document was replaced. A page index past the end selects nothing (false). A host
/// error closes both documents, leaves the context without one, sets g_nLastError to -1 and
/// gives false.
bool ApplyPageRangeSelection(CConversionContext& context);

}  // namespace vlmx
