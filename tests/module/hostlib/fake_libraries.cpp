#include "tests/module/hostlib/fake_libraries.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/pdf/core_hft.h"
#include "platform/pdf/host_error.h"
#include "platform/win/module_table.h"

namespace fake {

namespace {

Libraries* g_current = nullptr;

Libraries& L() { return *g_current; }

bool Call(const std::string& entry) {
  L().calls.push_back(entry);
  return !L().failingEntries.contains(entry);
}

std::vector<std::string>& AtomNames() {
  static std::vector<std::string> names;
  return names;
}

pdf::Atom AtomOf(const char* name) {
  auto& names = AtomNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<pdf::Atom>(i);
  }
  names.emplace_back(name);
  return static_cast<pdf::Atom>(names.size() - 1);
}

pdf::Hft GetTable(pdf::Atom name, pdf::TableVersion) {
  const std::string& text = AtomNames().at(static_cast<std::size_t>(name));
  if (L().missingTables.contains(text)) return nullptr;
  for (std::size_t i = 1; i < pdf::kTableCount; ++i) {
    const auto table = static_cast<pdf::Table>(i);
    if (pdf::TableName(table) == text) return L().tables.Get(table);
  }
  return nullptr;
}

// The broker's own procedures, as far as the client calls them.
int32_t* UnregisterCounterAddress() { return L().hasUnregisterCounter ? &L().unregisterCounter : nullptr; }
intptr_t OffsetToPrimary() { return 16; }
int g_coreError = 0;
pdf::broker::Handle CoreError(int32_t) { return &g_coreError; }
void IgnoreHandle(pdf::broker::Handle) {}
pdf::broker::Handle NewAtom(const char* text) { return new std::string(text); }
void DeleteAtom(pdf::broker::Handle atom) { delete static_cast<std::string*>(atom); }
pdf::broker::Handle NewBuffer(std::size_t size, void*, pdf::broker::BufferDataRelease, uintptr_t, uintptr_t) {
  return new std::vector<char>(size);
}
void* BufferData(pdf::broker::Handle buffer) { return static_cast<std::vector<char>*>(buffer)->data(); }
void ReleaseBuffer(pdf::broker::Handle buffer) { delete static_cast<std::vector<char>*>(buffer); }
void AddOrRemoveClientPurge(pdf::broker::PurgeCallback callback, void* context) {
  auto& registered = L().purgeCallbacks;
  const auto found = std::find(registered.begin(), registered.end(), std::pair(callback, context));
  if (found == registered.end()) {
    registered.emplace_back(callback, context);
  } else {
    registered.erase(found);
  }
}
void Unused() {}

template <typename Proc>
pdf::broker::Procedure P(Proc proc) {
  return reinterpret_cast<pdf::broker::Procedure>(proc);
}

const std::map<std::string, pdf::broker::Procedure>& BrokerProcedures() {
  static const std::map<std::string, pdf::broker::Procedure> procedures = {
      {"ZNRGetUnregisterCountAddr", P(&UnregisterCounterAddress)},
      {"ZNRGetOffsetToPrimaryInstProc", P(&OffsetToPrimary)},
      {"ZNRGetCoreErrorProc", P(&CoreError)},
      {"ZNRErrorAddRefProcV2", P(&IgnoreHandle)},
      {"ZNRErrorReleaseProc", P(&IgnoreHandle)},
      {"ZNRNewStringAtomProc", P(&NewAtom)},
      {"ZNRDeleteStringAtomProc", P(&DeleteAtom)},
      {"ZNRSharedBuffNewBufferV3Proc", P(&NewBuffer)},
      {"ZNRSharedBuffGetBufferProc", P(&BufferData)},
      {"ZNRSharedBuffReleaseProc", P(&ReleaseBuffer)},
      {"ZNRCacheAddRemoveClientPurgeProcV2", P(&AddOrRemoveClientPurge)},
  };
  return procedures;
}

// The exports.
pdf::Hft GetCoreHft() { return L().tables.Get(pdf::Table::Core); }

int32_t InitFriends(pdf::KDXLData* record, const pdf::BrokerBinding* binding) {
  Call("KDXLInitFriends");
  Libraries& l = L();
  l.recordSize = record->size;
  l.recordEntries = record->entryCount;
  const auto text = [](const char16_t* s) { return s == nullptr ? std::u16string() : std::u16string(s); };
  l.cmapFolder = text(record->cmapFolder);
  l.unicodeFolder = text(record->unicodeFolder);
  l.fontList = record->fontListFiles == nullptr ? std::u16string() : text(record->fontListFiles[0]);
  l.commonFontList = text(record->commonFontList);
  l.systemFontList = text(record->systemFontList);
  return binding->lookup == nullptr ? -1 : l.initFriendsResult;
}

void TermFriends() { Call("KDXLTermFriends"); }

template <const char* Name>
void Terminate() {
  Call(Name);
}

constexpr char kMoxTerm[] = "MOXTerminate";
constexpr char kQlvTerm[] = "QLVTerminate";
constexpr char kUtilsTerm[] = "ZNRUtilsTerminate";
constexpr char kGwTerm[] = "GWCleanup";
constexpr char kJpxTerm[] = "JPXKitShutDown";
constexpr char kVrnTerm[] = "VRN_Terminate";

win::FARPROC F(auto function) { return reinterpret_cast<win::FARPROC>(function); }

void RegisterSiblings() {
  using pdf::broker::Lookup;
  win::RegisterBuiltinModule(
      u"MOX.DLL", {{"MOXInitialize", F(+[](Lookup, uintptr_t) -> int32_t { return Call("MOXInitialize"); })},
                   {"MOXTerminate", F(&Terminate<kMoxTerm>)}});
  win::RegisterBuiltinModule(u"QLV.DLL",
                             {{"QLVInitialize", F(+[](Lookup, uint32_t version, uintptr_t, uintptr_t) {
                                 return int32_t{Call("QLVInitialize") && version == 0x7010E};
                               })},
                              {"QLVTerminate", F(&Terminate<kQlvTerm>)}});
  win::RegisterBuiltinModule(
      u"ZNR.DLL",
      {{"ZNRInitialize4", F(+[](pdf::broker::Allocate, pdf::broker::Free, uintptr_t, uintptr_t, uintptr_t,
                                uintptr_t, uintptr_t, uintptr_t, int32_t, uint32_t, uintptr_t) -> Lookup {
          return Call("ZNRInitialize4") ? &Libraries::Lookup : nullptr;
        })},
       {"ZNRTerminate", F(+[]() -> uint32_t {
          Call("ZNRTerminate");
          return 0;
        })},
       {"ZNRGetGetProcAddress",
        F(+[]() -> Lookup { return L().brokerRunning ? &Libraries::Lookup : nullptr; })}});
  win::RegisterBuiltinModule(
      u"ZNRUtils.DLL",
      {{"ZNRUtilsInitialize", F(+[](Lookup) -> int32_t { return Call("ZNRUtilsInitialize"); })},
       {"ZNRUtilsTerminate", F(&Terminate<kUtilsTerm>)}});
  win::RegisterBuiltinModule(
      u"Fontwick.DLL", {{"GWInit", F(+[](Lookup, int32_t version, uintptr_t, pdf::FontLibraryStart* start) {
                           return int32_t{Call("GWInit") && version == 138 && start != nullptr};
                         })},
                        {"GWCleanup", F(&Terminate<kGwTerm>)}});
  win::RegisterBuiltinModule(u"JPXKit.DLL", {{"JPXKitInit", F(+[](pdf::JpxMemory* memory) -> int32_t {
                                                if (!Call("JPXKitInit")) return 1;
                                                void* block = memory->newBlock(16);
                                                const bool usable = memory->lock(block) != nullptr;
                                                memory->freeBlock(block);
                                                return usable ? 0 : 1;
                                              })},
                                             {"JPXKitShutDown", F(&Terminate<kJpxTerm>)}});
  win::RegisterBuiltinModule(
      u"VRN.DLL", {{"VRN_Initialize", F(+[](Lookup) -> int32_t { return Call("VRN_Initialize"); })},
                   {"VRN_Terminate", F(&Terminate<kVrnTerm>)}});
}

void BindCoreTable(pdf::TableBuilder& tables) {
  tables.Bind(pdf::CoreHFT::PushExceptionFrame, &pdf::PushErrorFrame);
  tables.Bind(pdf::CoreHFT::PopExceptionFrame, &pdf::PopErrorFrame);
  tables.Bind(pdf::CoreHFT::AtomFromString, &AtomOf);
  tables.Bind(pdf::CoreHFT::GetTable, &GetTable);
}

}  // namespace

Libraries::Libraries() {
  g_current = this;
  BindCoreTable(tables);
  win::RegisterBuiltinModule(pdf::kHostLibraryFile, {{"KDXLGetCoreHFT", F(&GetCoreHft)},
                                                     {"KDXLInitFriends", F(&InitFriends)},
                                                     {"KDXLTermFriends", F(&TermFriends)}});
  RegisterSiblings();
  win::RegisterBuiltinModule(u"VLMXWord.dll", {});
  win::LoadLibraryW(u"VLMXWord.dll");
}

Libraries::~Libraries() {
  win::FreeLibrary(win::GetModuleHandleW(u"VLMXWord.dll"));
  for (const std::u16string& file : LibraryFiles()) win::RemoveBuiltinModule(file);
  win::RemoveBuiltinModule(u"VLMXWord.dll");
  g_current = nullptr;
}

Libraries& Libraries::Current() { return *g_current; }

pdf::broker::Procedure Libraries::Lookup(const char* interfaceName, const char*, const char* procedure) {
  L().lookups.emplace_back(interfaceName);
  if (L().missingProcedures.contains(procedure)) return nullptr;
  const auto& known = BrokerProcedures();
  const auto found = known.find(procedure);
  return found == known.end() ? P(&Unused) : found->second;
}

std::vector<std::u16string> LibraryFiles() {
  std::vector<std::u16string> files{std::u16string(pdf::kHostLibraryFile)};
  for (const pdf::SiblingEntries& sibling : pdf::kSiblings) files.emplace_back(sibling.file.substr(1));
  return files;
}

}  // namespace fake
