// The security that documents are to be saved with: the Standard handler's record of each
// document, from the choice of the handler to the next save.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/pdf/security_record.h"

namespace standins::pdflib {

/// Chooses the Standard handler for a document; false for another handler name.
bool ChooseSecurityHandler(uint32_t serial, bool standard);
/// A fresh record of the document's handler, owned by the library; null when no handler was
/// chosen. A second call replaces the record of the first.
pdf::StandardSecurityRecord* NewSecurityRecord(uint32_t serial);
/// Takes a filled record as the security of the document's next saves.
void SetSecurityRecord(uint32_t serial, const pdf::StandardSecurityRecord& record);
/// The security the document is to be saved with, when a record was set.
std::optional<pdf::StandardSecurityRecord> SecurityOf(uint32_t serial);

}  // namespace standins::pdflib
