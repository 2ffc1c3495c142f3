#include "standins/pdflib/siblings/broker.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "standins/pdflib/siblings/broker_objects.h"

namespace standins::pdflib {
namespace {

namespace broker = pdf::broker;
using namespace broker_objects;

/// Procedures that other components register, by (interface, method, procedure).
using Key = std::tuple<std::string, std::string, std::string>;

struct BrokerState {
  std::mutex lock;
  bool running = false;
  int32_t unregisterCount = 0;
  std::map<Key, broker::Procedure> registered;
  std::map<std::string, broker::Procedure> builtIn;  // procedure name -> procedure
};

BrokerState& State() {
  static auto* state = new BrokerState;
  return *state;
}

Error* CoreError(int32_t number) {
  static Error* general = [] {
    auto* error = new Error("The broker failed", "ZNR", 0);
    error->permanent = true;
    return error;
  }();
  static Error* memory = [] {
    auto* error = new Error("Out of memory", "ZNR", 1);
    error->permanent = true;
    return error;
  }();
  return number == 1 ? memory : number == 0 ? general : nullptr;
}

// The base procedures.
int32_t RegisterProcAddress(const char* interfaceName, const char* method, const char* procedure,
                            broker::Procedure p) {
  if (interfaceName == nullptr || method == nullptr || procedure == nullptr) return 0;
  std::lock_guard guard(State().lock);
  State().registered[{interfaceName, method, procedure}] = p;
  return 1;
}
void ReportError(broker::Handle) {}
void UnregisterInterface(const char* interfaceName) {
  if (interfaceName == nullptr) return;
  std::lock_guard guard(State().lock);
  std::erase_if(State().registered,
                [&](const auto& entry) { return std::get<0>(entry.first) == interfaceName; });
  ++State().unregisterCount;
}
int32_t* GetUnregisterCountAddr() { return &State().unregisterCount; }
int32_t IsMultiThreaded() { return 0; }

// String atoms.
broker::Handle NewStringAtom(const char* text) { return new StringAtom(text ? text : ""); }
void DeleteStringAtom(broker::Handle atom) { Release(As<StringAtom>(atom, kStringKind)); }
const char* GetCString(broker::Handle atom) {
  auto* string = As<StringAtom>(atom, kStringKind);
  return string ? string->text.c_str() : nullptr;
}
void AddRefStringAtom(broker::Handle atom) { AddRef(As<StringAtom>(atom, kStringKind)); }

// Memory, with the block size kept in front of each block.
void* MemAlloc(std::size_t size) {
  auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::size_t) * 2));
  if (block == nullptr) return nullptr;
  block[0] = size;
  return block + 2;
}
void MemFree(void* block) {
  if (block != nullptr) std::free(static_cast<std::size_t*>(block) - 2);
}
std::size_t MemGetBlockSize(void* block) { return block ? (static_cast<std::size_t*>(block) - 2)[0] : 0; }
void* MemRealloc(void* block, std::size_t size) {
  void* moved = MemAlloc(size);
  if (moved != nullptr && block != nullptr) std::memcpy(moved, block, std::min(size, MemGetBlockSize(block)));
  MemFree(block);
  return moved;
}

// Errors.
broker::Handle NewError(const char* message, const char* component, int32_t id, int32_t, int32_t) {
  return new Error(message ? message : "", component ? component : "", id);
}
broker::Handle GetCoreError(int32_t number) { return CoreError(number); }
void ErrorAddRef(broker::Handle error) { AddRef(As<Error>(error, kErrorKind)); }
void ErrorRelease(broker::Handle error) { Release(As<Error>(error, kErrorKind)); }
broker::Handle ErrorGetMessage(broker::Handle error) {
  auto* found = As<Error>(error, kErrorKind);
  return found ? NewStringAtom(found->message.c_str()) : nullptr;
}
broker::Handle ErrorGetComponent(broker::Handle error) {
  auto* found = As<Error>(error, kErrorKind);
  return found ? NewStringAtom(found->component.c_str()) : nullptr;
}
int32_t ErrorGetId(broker::Handle error) {
  auto* found = As<Error>(error, kErrorKind);
  return found ? found->id : -1;
}

// Shared buffers.
broker::Handle NewBuffer(std::size_t size, void* data, broker::BufferDataRelease release, uintptr_t,
                         uintptr_t) {
  return new Buffer(size, data, release);
}
void BufferAddRef(broker::Handle buffer) { AddRef(As<Buffer>(buffer, kBufferKind)); }
void BufferRelease(broker::Handle buffer) { Release(As<Buffer>(buffer, kBufferKind)); }
void* BufferGet(broker::Handle buffer) {
  auto* found = As<Buffer>(buffer, kBufferKind);
  return found ? found->data : nullptr;
}
std::size_t BufferGetSize(broker::Handle buffer) {
  auto* found = As<Buffer>(buffer, kBufferKind);
  return found ? found->size : 0;
}

// Containers: the broker holds no objects of other components, so a method lookup finds nothing.
broker::Handle NewContainer() { return new Container; }
broker::Handle ContainerAddRef(broker::Handle container) {
  AddRef(As<Container>(container, kContainerKind));
  return container;
}
void ContainerRelease(broker::Handle container) { Release(As<Container>(container, kContainerKind)); }
broker::Handle ContainerGetMethod(broker::Procedure* out, broker::Handle, broker::Handle, broker::Handle,
                                  int32_t) {
  if (out != nullptr) *out = nullptr;
  return NewError("No such method", "ZNR", 2, 0, 0);
}
intptr_t OffsetToPrimaryInstance() { return 0; }

// The cache keeps nothing; it only remembers who wants to be told to purge.
void AddRemoveClientPurge(broker::PurgeCallback, void*) {}

/// Methods that nothing of this system calls: they exist so that binding succeeds and report
/// nothing done.
void NotOffered() {}

template <typename Function>
broker::Procedure AsProcedure(Function function) {
  return reinterpret_cast<broker::Procedure>(function);
}

void AddInterface(std::map<std::string, broker::Procedure>& table, const broker::Method* methods,
                  std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    table.emplace(std::string(methods[i].procedure), AsProcedure(&NotOffered));
}

std::map<std::string, broker::Procedure> BuiltInProcedures() {
  std::map<std::string, broker::Procedure> table = {
      {"ZNRRegisterProcAddress", AsProcedure(&RegisterProcAddress)},
      {"ZNRReportError", AsProcedure(&ReportError)},
      {"ZNRUnregisterInterface", AsProcedure(&UnregisterInterface)},
      {"ZNRGetUnregisterCountAddr", AsProcedure(&GetUnregisterCountAddr)},
      {"ZNRIsMultiThreaded", AsProcedure(&IsMultiThreaded)},
      {"ZNRNewStringAtomProc", AsProcedure(&NewStringAtom)},
      {"ZNRDeleteStringAtomProc", AsProcedure(&DeleteStringAtom)},
      {"ZNRGetCStringProc", AsProcedure(&GetCString)},
      {"ZNRAddRefStringAtomProc", AsProcedure(&AddRefStringAtom)},
      {"ZNRMemAllocProc", AsProcedure(&MemAlloc)},
      {"ZNRMemReallocProc", AsProcedure(&MemRealloc)},
      {"ZNRMemFreeProc", AsProcedure(&MemFree)},
      {"ZNRMemGetBlockSizeProc", AsProcedure(&MemGetBlockSize)},
      {"ZNRNewErrorProc", AsProcedure(&NewError)},
      {"ZNRGetCoreErrorProc", AsProcedure(&GetCoreError)},
      {"ZNRErrorAddRefProcV2", AsProcedure(&ErrorAddRef)},
      {"ZNRErrorReleaseProc", AsProcedure(&ErrorRelease)},
      {"ZNRErrorGetMessageProc", AsProcedure(&ErrorGetMessage)},
      {"ZNRErrorGetComponentProc", AsProcedure(&ErrorGetComponent)},
      {"ZNRErrorGetIDProc", AsProcedure(&ErrorGetId)},
      {"ZNRSharedBuffNewBufferV3Proc", AsProcedure(&NewBuffer)},
      {"ZNRSharedBuffAddRefProc", AsProcedure(&BufferAddRef)},
      {"ZNRSharedBuffReleaseProc", AsProcedure(&BufferRelease)},
      {"ZNRSharedBuffGetBufferProc", AsProcedure(&BufferGet)},
      {"ZNRSharedBuffGetSizeProc", AsProcedure(&BufferGetSize)},
      {"ZNRNewContainerV2Proc", AsProcedure(&NewContainer)},
      {"ZNRAddRefContainerV2Proc", AsProcedure(&ContainerAddRef)},
      {"ZNRReleaseContainerProc", AsProcedure(&ContainerRelease)},
      {"ZNRGetMethodV3Proc", AsProcedure(&ContainerGetMethod)},
      {"ZNRGetOffsetToPrimaryInstProc", AsProcedure(&OffsetToPrimaryInstance)},
      {"ZNRCacheAddRemoveClientPurgeProcV2", AsProcedure(&AddRemoveClientPurge)},
  };
  AddInterface(table, broker::kContainerMethods.data(), broker::kContainerMethods.size());
  AddInterface(table, broker::kStringMethods.data(), broker::kStringMethods.size());
  AddInterface(table, broker::kMemoryMethods.data(), broker::kMemoryMethods.size());
  AddInterface(table, broker::kErrorMethods.data(), broker::kErrorMethods.size());
  AddInterface(table, broker::kCacheMethods.data(), broker::kCacheMethods.size());
  AddInterface(table, broker::kSharedBufferMethods.data(), broker::kSharedBufferMethods.size());
  return table;
}

}  // namespace

broker::Lookup StartBroker(broker::Allocate, broker::Free) {
  BrokerState& state = State();
  std::lock_guard guard(state.lock);
  if (state.builtIn.empty()) state.builtIn = BuiltInProcedures();
  state.running = true;
  return &LookupProcedure;
}

void StopBroker() {
  BrokerState& state = State();
  std::lock_guard guard(state.lock);
  state.running = false;
  state.registered.clear();
}

broker::Lookup RunningBroker() {
  BrokerState& state = State();
  std::lock_guard guard(state.lock);
  return state.running ? &LookupProcedure : nullptr;
}

broker::Procedure LookupProcedure(const char* interfaceName, const char* methodName,
                                  const char* procedureName) {
  if (interfaceName == nullptr || methodName == nullptr || procedureName == nullptr) return nullptr;
  BrokerState& state = State();
  std::lock_guard guard(state.lock);
  if (!state.running) return nullptr;
  if (auto found = state.registered.find({interfaceName, methodName, procedureName});
      found != state.registered.end()) {
    return found->second;
  }
  const auto found = state.builtIn.find(procedureName);
  return found == state.builtIn.end() ? nullptr : found->second;
}

}  // namespace standins::pdflib
