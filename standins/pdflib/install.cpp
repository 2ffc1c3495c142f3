#include "standins/pdflib/install.h"

#include <string>

#include "platform/pdf/host_library.h"
#include "platform/win/module_table.h"
#include "standins/pdflib/documents/document_registry.h"
#include "standins/pdflib/siblings/sibling_libraries.h"
#include "standins/pdflib/tables/library_tables.h"

namespace standins::pdflib {
namespace {

bool& Started() {
  static bool started = false;
  return started;
}

pdf::Hft GetCoreHft() { return CoreTable(); }

/// Starts the library: the record must be whole and the broker running.
int32_t InitFriends(pdf::KDXLData* record, const pdf::BrokerBinding* binding) {
  constexpr int32_t kRefused = -1;
  if (record == nullptr || record->size < pdf::kKDXLDataSize) return kRefused;
  if (binding == nullptr || binding->lookup == nullptr || !SiblingsStarted()) return kRefused;
  Started() = true;
  return 0;
}

/// Stops the library; the documents it kept open are closed.
void TermFriends() {
  CloseAllDocuments();
  Started() = false;
}

template <typename Function>
win::FARPROC Export(Function* function) {
  return reinterpret_cast<win::FARPROC>(function);
}

}  // namespace

void Install() {
  RegisterSiblingLibraries();
  win::RegisterBuiltinModule(
      pdf::kHostLibraryFile,
      {{std::string(pdf::kGetCoreHftExport), Export<pdf::GetCoreHftFunction>(&GetCoreHft)},
       {std::string(pdf::kInitFriendsExport), Export<pdf::InitFriendsFunction>(&InitFriends)},
       {std::string(pdf::kTermFriendsExport), Export<pdf::TermFriendsFunction>(&TermFriends)}});
}

bool LibraryStarted() { return Started(); }

}  // namespace standins::pdflib
