// The security slots of DocModel: the Standard handler, its record, the password text, and the
// save that encrypts.
#pragma once

namespace pdf {
class TableBuilder;
}

namespace standins::pdflib {

/// Binds DocModel's security slots and replaces its save by one that applies a document's
/// security record.
void BindSecurity(pdf::TableBuilder& tables);

}  // namespace standins::pdflib
