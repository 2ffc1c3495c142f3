// The preparation of the print road: Word's state saved, and what a print cannot carry settled
// before the add-in prints the document.
#pragma once

#include <cstdint>

namespace vlmx {

class CConversionContext;

/// The conformance code given when tagging is given up: an accessible PDF/A level ("a": 1, 3,
/// 5) becomes its basic one ("b": 2, 4, 6); other codes stay.
int32_t LoweredConformance(int32_t code);

/// Saves Word's state, then settles a protected document, collapsed or read-only subdocuments,
/// tracked revisions and two pages on one sheet: the user (or a silent add-in) agrees to go on
/// without tags, or the conversion stops. A changed document is saved once more, unless the user
/// declines that save. True when the document may be printed; false after the error exit (the
/// stop mark set, Word's state put back). Word's failures throw com::Error.
bool PreparePrintRoad(CConversionContext& context);

}  // namespace vlmx
