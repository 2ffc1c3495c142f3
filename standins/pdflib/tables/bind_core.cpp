// CoreHFT: exception frames, errors, atoms and the lookup of the other tables.
#include "platform/pdf/core_hft.h"

#include "platform/pdf/table_builder.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/objects/atoms.h"
#include "standins/pdflib/tables/handle_codec.h"
#include "standins/pdflib/tables/library_tables.h"

namespace standins::pdflib {
namespace {

namespace core = pdf::CoreHFT;

void RaiseByCode(pdf::ErrorCode code) { pdf::RaiseHostError(code, "raised by the caller"); }

pdf::Atom AtomOfText(const char* text) { return text == nullptr ? pdf::kInvalidAtom : ToAtom(AtomOf(text)); }

const char* TextOfAtom(pdf::Atom atom) {
  if (atom == pdf::kInvalidAtom) return nullptr;
  try {
    return AtomText(static_cast<Atom>(static_cast<uint32_t>(atom))).c_str();
  } catch (const HostError&) {
    return nullptr;  // a number that is no atom has no text
  }
}

const char* LastMessage() { return pdf::LastRaisedError().message.c_str(); }

pdf::Hft TableByName(pdf::Atom name, pdf::TableVersion version) {
  const char* text = TextOfAtom(name);
  return text == nullptr ? nullptr : FindTable(text, version);
}

}  // namespace

void BindCore(pdf::TableBuilder& tables) {
  tables.Bind(core::RaiseError, &RaiseByCode);
  tables.Bind(core::PushExceptionFrame, &pdf::PushErrorFrame);
  tables.Bind(core::PopExceptionFrame, &pdf::PopErrorFrame);
  tables.Bind(core::LastErrorCode, &pdf::LastRaisedErrorCode);
  tables.Bind(core::AtomFromString, &AtomOfText);
  tables.Bind(core::LastErrorMessage, &LastMessage);
  tables.Bind(core::AtomText, &TextOfAtom);
  tables.Bind(core::GetTable, &TableByName);
}

}  // namespace standins::pdflib
