/*
 * Connects four security slots of DocModel to the functions here, which check the caller's
 * arguments and pass the state on to the security store under the document's serial number. The
 * calls build on each other: a record is handed out once the Standard handler is chosen, and takes
 * effect when it is set.
 */
#include "standins/pdflib/security/bind_security.h"

#include <algorithm>
#include <cstring>

#include "platform/pdf/doc_model.h"
#include "platform/pdf/table_builder.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/objects/atoms.h"
#include "standins/pdflib/security/security_store.h"
#include "standins/pdflib/tables/guarded.h"
#include "standins/pdflib/tables/handle_codec.h"

namespace standins::pdflib {
namespace {

namespace model = pdf::DocModel;

constexpr const char* kStandardHandler = "Standard";

void ChooseHandler(pdf::Document handle, pdf::Atom name) {
  const Document& document = FromDocument(handle);
  // The choice is stored before the error is raised, so naming another handler also cancels an
  // earlier choice of Standard.
  if (!ChooseSecurityHandler(document.Serial(), FromAtom(name) == AtomOf(kStandardHandler)))
    Raise(ErrorCode::kUnsupported, "security handler: only \"Standard\" is offered");
}

pdf::SecurityData NewRecord(pdf::Document handle) {
  // The store returns null when the Standard handler has not been chosen for this document.
  return pdf::SecurityDataOf(NewSecurityRecord(FromDocument(handle).Serial()));
}

void SetRecord(pdf::Document handle, pdf::SecurityData data) {
  const Document& document = FromDocument(handle);
  const pdf::StandardSecurityRecord* record = pdf::RecordOf(data);
  // The caller fills in the size field; a record of another layout is refused before its fields
  // are copied.
  if (record == nullptr || record->size != sizeof(pdf::StandardSecurityRecord))
    Raise(ErrorCode::kBadArgument, "set security data: not a Standard record");
  SetSecurityRecord(document.Serial(), *record);
}

/// The library keeps passwords in the system code page, as the caller gives them; the buffer
/// is NUL-terminated within its size.
void ConvertPassword(const char* text, char* buffer, int32_t length) {
  if (buffer == nullptr || length < 0 || (text == nullptr && length > 0))
    Raise(ErrorCode::kBadArgument, "convert password text");
  const size_t count = std::min<size_t>(static_cast<size_t>(length), pdf::DocModel::kPasswordBufferSize - 1);
  // The whole buffer is cleared whatever the length, so it must hold kPasswordBufferSize bytes.
  // The clearing also supplies the terminating zero, and longer text is cut without an error.
  std::memset(buffer, 0, pdf::DocModel::kPasswordBufferSize);
  if (count > 0) std::memcpy(buffer, text, count);
}

}  // namespace

void BindSecurity(pdf::TableBuilder& tables) {
  tables.Bind(model::SetSecurityHandler, Guarded<&ChooseHandler>);
  tables.Bind(model::NewSecurityData, Guarded<&NewRecord>);
  tables.Bind(model::SetSecurityData, Guarded<&SetRecord>);
  tables.Bind(model::ConvertPasswordText, Guarded<&ConvertPassword>);
}

}  // namespace standins::pdflib
