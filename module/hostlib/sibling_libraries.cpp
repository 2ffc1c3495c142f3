#include "module/hostlib/sibling_libraries.h"

#include <array>
#include <string>

#include "module/hostlib/broker/broker_client.h"
#include "module/include/host_library_loader.h"

namespace vlmx {

namespace {

constexpr std::u16string_view k32BitFolder = u"\\x64";

struct Siblings {
  std::array<win::HMODULE, pdf::kSiblingCount> handles{};
};

Siblings& Loaded() {
  static Siblings siblings;
  return siblings;
}

win::HMODULE& HandleOf(pdf::Sibling sibling) { return Loaded().handles[static_cast<std::size_t>(sibling)]; }

bool LoadAll(const std::u16string& folder) {
  for (const pdf::SiblingEntries& entries : pdf::kSiblings) {
    HandleOf(entries.sibling) = win::LoadLibraryW(folder + std::u16string(entries.file));
    if (HandleOf(entries.sibling) == nullptr) return false;
  }
  return true;
}

bool HasEntry(win::HMODULE library, std::string_view name) {
  return win::GetProcAddress(library, name) != nullptr;
}

bool AllEntriesPresent() {
  for (const pdf::SiblingEntries& entries : pdf::kSiblings) {
    const win::HMODULE library = HandleOf(entries.sibling);
    if (!HasEntry(library, entries.init) || !HasEntry(library, entries.term)) return false;
  }
  return HasEntry(HandleOf(pdf::Sibling::Znr), pdf::kBrokerRunningExport);
}

}  // namespace

bool LoadSiblingLibraries(std::u16string_view folder) {
  std::u16string dllFolder(folder);
  if (!IsHostProduct64Bit()) dllFolder += k32BitFolder;
  if (LoadAll(dllFolder) && AllEntriesPresent()) {
    ZNR_NT_NMT::SetBrokerLibrary(HandleOf(pdf::Sibling::Znr));
    return true;
  }
  FreeSiblingLibraries();
  return false;
}

void FreeSiblingLibraries() {
  for (win::HMODULE& handle : Loaded().handles) {
    if (handle != nullptr) win::FreeLibrary(handle);
    handle = nullptr;
  }
  ZNR_NT_NMT::SetBrokerLibrary(nullptr);
}

win::HMODULE SiblingHandle(pdf::Sibling sibling) { return HandleOf(sibling); }

void TerminateSibling(pdf::Sibling sibling) {
  const win::HMODULE library = HandleOf(sibling);
  if (library == nullptr) return;
  const auto terminate =
      win::ProcAs<pdf::SiblingTerminate>(win::GetProcAddress(library, pdf::EntriesOf(sibling).term));
  if (terminate != nullptr) terminate();
}

pdf::broker::Lookup RunningBrokerLookup() {
  const win::HMODULE broker = HandleOf(pdf::Sibling::Znr);
  if (broker == nullptr) return nullptr;
  const auto running =
      win::ProcAs<pdf::ZnrGetGetProcAddress>(win::GetProcAddress(broker, pdf::kBrokerRunningExport));
  return running == nullptr ? nullptr : running();
}

}  // namespace vlmx
