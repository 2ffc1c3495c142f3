#include "standins/pdflib/siblings/sibling_libraries.h"

#include <array>
#include <string>

#include "platform/pdf/host_library.h"
#include "platform/win/module_table.h"
#include "standins/pdflib/siblings/broker.h"

namespace standins::pdflib {
namespace {

/// Which siblings run, in the order of `pdf::Sibling`.
std::array<bool, pdf::kSiblingCount>& Running() {
  static std::array<bool, pdf::kSiblingCount> running{};
  return running;
}

bool& RunningFlag(pdf::Sibling sibling) { return Running()[static_cast<size_t>(sibling)]; }

/// Starts a sibling when the broker's lookup is given; non-zero on success.
int32_t StartWithLookup(pdf::Sibling sibling, pdf::broker::Lookup lookup) {
  if (lookup == nullptr) return 0;
  RunningFlag(sibling) = true;
  return 1;
}

template <pdf::Sibling Which>
void Stop() {
  RunningFlag(Which) = false;
}

int32_t MoxInitialize(pdf::broker::Lookup lookup, uintptr_t) {
  return StartWithLookup(pdf::Sibling::Mox, lookup);
}

int32_t QlvInitialize(pdf::broker::Lookup lookup, uint32_t version, uintptr_t, uintptr_t) {
  if (version != pdf::kQlvStartVersion || !RunningFlag(pdf::Sibling::Mox)) return 0;
  return StartWithLookup(pdf::Sibling::Qlv, lookup);
}

int32_t JpxKitInit(pdf::JpxMemory* memory) {
  const bool usable = memory != nullptr && memory->newBlock != nullptr && memory->freeBlock != nullptr &&
                      memory->malloc != nullptr && memory->free != nullptr;
  if (!usable) return 1;
  RunningFlag(pdf::Sibling::JpxKit) = true;
  return 0;
}

int32_t VrnInitialize(pdf::broker::Lookup lookup) { return StartWithLookup(pdf::Sibling::Vrn, lookup); }

int32_t GwInit(pdf::broker::Lookup lookup, int32_t version, uintptr_t, pdf::FontLibraryStart* start) {
  if (version != pdf::kGwStartVersion || start == nullptr) return 0;
  return StartWithLookup(pdf::Sibling::Fontwick, lookup);
}

int32_t ZnrUtilsInitialize(pdf::broker::Lookup lookup) {
  return StartWithLookup(pdf::Sibling::ZnrUtils, lookup);
}

/// The start counter that the caller raised before the start; the stop gives it back lowered.
uint32_t& StartCounter() {
  static uint32_t counter = 0;
  return counter;
}

pdf::broker::Lookup ZnrInitialize4(pdf::broker::Allocate allocate, pdf::broker::Free free, uintptr_t,
                                   uintptr_t, uintptr_t, uintptr_t, uintptr_t, uintptr_t, int32_t,
                                   uint32_t counter, uintptr_t) {
  RunningFlag(pdf::Sibling::Znr) = true;
  StartCounter() = counter;
  return StartBroker(allocate, free);
}

uint32_t ZnrTerminate() {
  RunningFlag(pdf::Sibling::Znr) = false;
  StopBroker();
  if (StartCounter() > 0) --StartCounter();
  return StartCounter();
}

pdf::broker::Lookup ZnrGetGetProcAddress() { return RunningBroker(); }

template <typename Function>
win::FARPROC Export(Function* function) {
  return reinterpret_cast<win::FARPROC>(function);
}

/// The file name without its leading backslash, as the module table registers it.
std::u16string FileName(pdf::Sibling sibling) {
  return std::u16string(pdf::EntriesOf(sibling).file.substr(1));
}

void Register(pdf::Sibling sibling, win::FARPROC init, win::FARPROC term, win::ExportTable more = {}) {
  const pdf::SiblingEntries& entries = pdf::EntriesOf(sibling);
  more.emplace(std::string(entries.init), init);
  more.emplace(std::string(entries.term), term);
  win::RegisterBuiltinModule(FileName(sibling), std::move(more));
}

}  // namespace

void RegisterSiblingLibraries() {
  using pdf::Sibling;
  Register(Sibling::Mox, Export<pdf::MoxInitialize>(&MoxInitialize), Export(&Stop<Sibling::Mox>));
  Register(Sibling::Qlv, Export<pdf::QlvInitialize>(&QlvInitialize), Export(&Stop<Sibling::Qlv>));
  Register(
      Sibling::Znr, Export<pdf::ZnrInitialize4>(&ZnrInitialize4), Export<pdf::ZnrTerminate>(&ZnrTerminate),
      {{std::string(pdf::kBrokerRunningExport), Export<pdf::ZnrGetGetProcAddress>(&ZnrGetGetProcAddress)}});
  Register(Sibling::ZnrUtils, Export<pdf::ZnrUtilsInitialize>(&ZnrUtilsInitialize),
           Export(&Stop<Sibling::ZnrUtils>));
  Register(Sibling::Fontwick, Export<pdf::GwInit>(&GwInit), Export(&Stop<Sibling::Fontwick>));
  Register(Sibling::JpxKit, Export<pdf::JpxKitInit>(&JpxKitInit), Export(&Stop<Sibling::JpxKit>));
  Register(Sibling::Vrn, Export<pdf::VrnInitialize>(&VrnInitialize), Export(&Stop<Sibling::Vrn>));
}

bool SiblingsStarted() {
  for (bool running : Running()) {
    if (!running) return false;
  }
  return true;
}

}  // namespace standins::pdflib
