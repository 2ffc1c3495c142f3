/*
 * Binds the module to an interface broker and unbinds it again, with the state held in one
 * ClientState. ZNRStartBroker starts the broker and passes its lookup to ZNRClientInitialize,
 * which binds procedures, tables, core errors and the registry before it reports the client ready.
 * ZNRClientShutdown takes this down, and ZNRStopBroker does so before it ends the broker.
 * SetBrokerLibrary has to come first, since starting and stopping find their entries in that
 * library.
 */
#include "module/hostlib/broker/broker_client.h"

#include <array>
#include <string>

#include "module/hostlib/broker/load_time_tables.h"
#include "module/include/errors/swallow.h"
#include "platform/pdf/host_library.h"

namespace vlmx::ZNR_NT_NMT {

namespace {

/// What the client knows of the broker while it is bound.
struct ClientState {
  pdf::broker::Lookup lookup = nullptr;
  std::array<pdf::broker::Procedure, pdf::broker::kBaseProcedures.size()> baseProcedures{};
  int32_t* generationAddress = nullptr;
  intptr_t offsetToPrimaryInstance = 0;
  bool ready = false;
  uint32_t startCounter = 0;
  win::HMODULE brokerLibrary = nullptr;
};

// Built on first use, so it can be reached whatever the order in which static objects are
// initialised.
ClientState& Client() {
  static ClientState state;
  return state;
}

// An index into kBaseProcedures, so it has to follow any change in the order of that list.
constexpr std::size_t kUnregisterCountAddr = 3;

bool BindBaseProcedures(ClientState& client) {
  for (std::size_t i = 0; i < pdf::broker::kBaseProcedures.size(); ++i) {
    const std::string name(pdf::broker::kBaseProcedures[i]);
    // The lookup takes C strings; the std::string copies supply the terminating zero that a string
    // view does not promise.
    client.baseProcedures[i] =
        client.lookup(std::string(pdf::broker::kBaseInterface).c_str(), name.c_str(), name.c_str());
    if (client.baseProcedures[i] == nullptr) return false;
  }
  const auto countAddress =
      reinterpret_cast<pdf::broker::GetUnregisterCountAddrProc>(client.baseProcedures[kUnregisterCountAddr]);
  client.generationAddress = countAddress();
  return true;
}

bool BindContainerInterface(ClientState& client) {
  InterfaceTable& container = Interfaces().container;
  if (!container.EnsureBound()) return false;
  client.offsetToPrimaryInstance =
      container.As<pdf::broker::ContainerOffsetToPrimaryProc>(pdf::broker::kContainerOffsetToPrimary)();
  return true;
}

// The result rests on the core error's handle alone.
bool FetchCoreErrors() {
  if (!Interfaces().error.EnsureBound()) return false;
  Broker().coreError = CZNRError(0);
  Broker().outOfMemoryError = CZNRError(1);
  return Broker().coreError.Handle() != nullptr;
}

// The broker calls this with the context 0 given at registration; no exception goes back to it.
void PurgeCacheClients(void*) {
  Swallow(ErrorKinds::Any, "ZNR cache purge", [] { Broker().cacheClients.PurgeAll(); });
}

/// Registers or unregisters the purge callback: the broker's one procedure for both switches
/// it. Only a client with cached data registers, and only when the cache interface binds.
void ToggleCachePurge(pdf::broker::CacheSlot addOrRemove) {
  if (Broker().cacheClients.Empty() || !Interfaces().cache.EnsureBound()) return;
  Interfaces().cache.As<pdf::broker::ClientPurgeProc>(addOrRemove)(&PurgeCacheClients, nullptr);
}

// Each step runs only when the one before it succeeded. The purge callback is registered last, so
// a failed binding leaves none registered with the broker.
bool BindClient(ClientState& client) {
  if (!BindBaseProcedures(client) || !BindContainerInterface(client) || !FetchCoreErrors() ||
      !Interfaces().string.EnsureBound() || !Interfaces().memory.EnsureBound() ||
      !Broker().registry.InitAll())
    return false;
  ToggleCachePurge(pdf::broker::kCacheAddClientPurge);
  return true;
}

template <typename Entry>
Entry* BrokerEntry(std::string_view name) {
  if (Client().brokerLibrary == nullptr) return nullptr;
  return win::ProcAs<Entry>(win::GetProcAddress(Client().brokerLibrary, name));
}

}  // namespace

void BrokerInterfaces::ForgetGenerations() {
  for (InterfaceTable* table : {&container, &string, &memory, &error, &cache, &sharedBuffer})
    table->ForgetGeneration();
}

pdf::broker::Lookup StoredLookup() { return Client().lookup; }

// Reads the counter through its address at each call, so a change made by the broker shows without
// asking it again.
int64_t CurrentGeneration() {
  const int32_t* address = Client().generationAddress;
  return address == nullptr ? -1 : *address;
}

bool IsClientReady() { return Client().ready; }

intptr_t OffsetToPrimaryInstance() { return Client().offsetToPrimaryInstance; }

void SetBrokerLibrary(win::HMODULE broker) { Client().brokerLibrary = broker; }

pdf::broker::Lookup ZNRStartBroker(pdf::broker::Allocate allocate, pdf::broker::Free free, uintptr_t first,
                                   uintptr_t second, int32_t number, uintptr_t last) {
  const auto start = BrokerEntry<pdf::ZnrInitialize4>(pdf::EntriesOf(pdf::Sibling::Znr).init);
  if (start == nullptr) return nullptr;
  // The first start passes 1. The counter stays raised even when the start or the binding fails.
  const uint32_t counter = ++Client().startCounter;
  const pdf::broker::Lookup lookup = start(allocate, free, 0, 0, 0, 0, first, second, number, counter, last);
  return ZNRClientInitialize(lookup) != 0 ? lookup : nullptr;
}

int ZNRClientInitialize(pdf::broker::Lookup lookup) {
  ClientState& client = Client();
  // A bound client keeps its first lookup and reports success, even when it is handed another one
  // or null.
  if (client.lookup != nullptr) return 1;
  if (lookup == nullptr) return 0;
  // Stored before binding, because BindBaseProcedures already calls through it. While binding
  // runs, the lookup is therefore set but IsClientReady is still false.
  client.lookup = lookup;
  if (!BindClient(client)) {
    // Clearing the lookup lets a later call try again instead of being taken for bound, and tables
    // that did bind are made to bind afresh.
    client.lookup = nullptr;
    Interfaces().ForgetGenerations();
    return 0;
  }
  client.ready = true;
  return 1;
}

void ZNRClientShutdown() {
  ClientState& client = Client();
  if (client.lookup == nullptr) return;
  // Readiness falls first and the lookup goes last, so the steps between can still read
  // StoredLookup. A second shutdown finds no lookup and does nothing.
  client.ready = false;
  // This call goes through the cache interface, so it has to come before the tables are forgotten
  // and the lookup is cleared.
  ToggleCachePurge(pdf::broker::kCacheRemoveClientPurge);
  Broker().cacheClients.PurgeAll();
  Broker().registry.TerminateAll();
  Broker().coreError = CZNRError();
  Broker().outOfMemoryError = CZNRError();
  Interfaces().ForgetGenerations();
  client.lookup = nullptr;
}

void ZNRStopBroker() {
  ZNRClientShutdown();
  // Done before the broker stops, so that releases made afterwards meet the harmless procedures.
  InstallHarmlessReleases(Interfaces(), true);
  // What the broker returns becomes the new start counter: after a 0 the next start passes 1.
  // Without a library or entry the counter stays as it was.
  if (const auto stop = BrokerEntry<pdf::ZnrTerminate>(pdf::EntriesOf(pdf::Sibling::Znr).term))
    Client().startCounter = stop();
}

pdf::broker::Handle ZNRNewSharedBuffer(std::size_t size, void* data, pdf::broker::BufferDataRelease release,
                                       uintptr_t first, uintptr_t second) {
  InterfaceTable& buffers = Interfaces().sharedBuffer;
  if (!buffers.EnsureBound()) return nullptr;
  const pdf::broker::Handle buffer = buffers.As<pdf::broker::SharedBuffNewBufferProc>(
      pdf::broker::kBufferNew)(size, data, release, first, second);
  // With no buffer to carry the callback, the data is released here; null data or a null callback
  // leaves nothing to do.
  if (buffer == nullptr && data != nullptr && release != nullptr) release(data);
  return buffer;
}

}  // namespace vlmx::ZNR_NT_NMT
