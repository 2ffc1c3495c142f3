#include "module/hostlib/host_library_start.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "module/hostlib/broker/broker_client.h"
#include "module/hostlib/sibling_libraries.h"

namespace vlmx {

namespace {

constexpr uint64_t kSmallestRecord = 8;
constexpr uint64_t kLargestRecord = 0x40000;
constexpr int32_t kStartFailed = -1;

using pdf::Sibling;

/// What a start keeps until the matching stop.
struct StartState {
  int32_t useCount = 0;
  bool brokerAlreadyRunning = false;
  pdf::broker::Lookup lookup = nullptr;
  pdf::TermFriendsFunction* termFriends = nullptr;
  std::unique_ptr<pdf::JpxMemory> jpxMemory;
  pdf::MemoryCallbacks memoryCallbacks;
  pdf::FontLibraryStart fontStart;
};

StartState& State() {
  static StartState state;
  return state;
}

/// The steps of one start that completed, undone in reverse order when a later one fails.
class CompletedSteps {
 public:
  using Undo = std::function<void()>;
  /// Records a completed step and how to undo it; true, so that a start reads as a chain.
  bool Completed(Undo undo) {
    undo_.push_back(std::move(undo));
    return true;
  }
  /// Records a started sibling, undone by its terminate entry.
  bool Started(Sibling sibling) {
    return Completed([sibling] { TerminateSibling(sibling); });
  }
  void UndoAll() {
    for (auto undo = undo_.rbegin(); undo != undo_.rend(); ++undo) (*undo)();
    undo_.clear();
  }

 private:
  std::vector<Undo> undo_;
};

void* ForwardAllocate(std::size_t size) {
  const pdf::MemoryCallbacks& callbacks = State().memoryCallbacks;
  return callbacks.allocate(callbacks.context, size);
}

void ForwardFree(void* block) {
  const pdf::MemoryCallbacks& callbacks = State().memoryCallbacks;
  callbacks.release(callbacks.context, block);
}

/// A JPEG 2000 block: a broker shared buffer and its data.
struct JpxBlock {
  pdf::broker::Handle buffer = nullptr;
  void* data = nullptr;
};

void* JpxNewBlock(std::size_t size) {
  auto* block = new (std::nothrow) JpxBlock;
  if (block == nullptr) return nullptr;
  block->buffer = ZNR_NT_NMT::ZNRNewSharedBuffer(size, nullptr, nullptr, 0, 0);
  const auto data =
      ZNR_NT_NMT::Interfaces().sharedBuffer.As<pdf::broker::SharedBuffGetBufferProc>(pdf::broker::kBufferGet);
  if (block->buffer != nullptr && data != nullptr) block->data = data(block->buffer);
  return block;
}

void* JpxLock(void* block) { return static_cast<JpxBlock*>(block)->data; }

int32_t JpxUnlock(void*) { return 0; }

int32_t JpxFreeBlock(void* handle) {
  auto* block = static_cast<JpxBlock*>(handle);
  const auto release = ZNR_NT_NMT::Interfaces().sharedBuffer.As<pdf::broker::SharedBuffReleaseProc>(
      pdf::broker::kBufferRelease);
  if (block->buffer != nullptr && release != nullptr) release(block->buffer);
  delete block;
  return 0;
}

void* JpxCopy(void* destination, const void* source, std::size_t count) {
  return std::memcpy(destination, source, count);
}

void* JpxFill(void* destination, int value, std::size_t count) {
  return std::memset(destination, value, count);
}

std::unique_ptr<pdf::JpxMemory> NewJpxMemory() {
  auto memory = std::unique_ptr<pdf::JpxMemory>(new (std::nothrow) pdf::JpxMemory);
  if (memory == nullptr) return nullptr;
  memory->newBlock = &JpxNewBlock;
  memory->lock = &JpxLock;
  memory->unlock = &JpxUnlock;
  memory->freeBlock = &JpxFreeBlock;
  memory->malloc = &std::malloc;
  memory->free = &std::free;
  memory->copy = &JpxCopy;
  memory->fill = &JpxFill;
  return memory;
}

bool IsAcceptable(const pdf::KDXLData* record) {
  return record != nullptr && record->size >= kSmallestRecord && record->size <= kLargestRecord;
}

bool JoinRunningBroker(pdf::broker::Lookup running, CompletedSteps& steps) {
  State().brokerAlreadyRunning = true;
  State().lookup = running;
  if (ZNR_NT_NMT::ZNRClientInitialize(running) == 0) return false;
  return steps.Completed(&ZNR_NT_NMT::ZNRClientShutdown);
}

bool StartOwnBroker(const pdf::KDXLData& record, CompletedSteps& steps) {
  StartState& state = State();
  state.brokerAlreadyRunning = false;
  const bool forward = record.memoryCallbacks != nullptr;
  if (forward) state.memoryCallbacks = *record.memoryCallbacks;
  state.lookup = ZNR_NT_NMT::ZNRStartBroker(forward ? &ForwardAllocate : nullptr,
                                            forward ? &ForwardFree : nullptr, 0, 0, 0, 0);
  if (state.lookup == nullptr) return false;
  return steps.Completed(&ZNR_NT_NMT::ZNRStopBroker);
}

void FreeJpxMemory() { State().jpxMemory.reset(); }

void StopJpx() {
  TerminateSibling(Sibling::JpxKit);
  FreeJpxMemory();
}

bool StartJpx(CompletedSteps& steps) {
  State().jpxMemory = NewJpxMemory();
  const auto init = SiblingInit<pdf::JpxKitInit>(Sibling::JpxKit);
  if (State().jpxMemory == nullptr || init == nullptr || init(State().jpxMemory.get()) != 0) {
    FreeJpxMemory();
    return false;
  }
  return steps.Completed(&StopJpx);
}

void FillFontStart(const pdf::KDXLData& record) {
  pdf::FontLibraryStart& start = State().fontStart;
  start = pdf::FontLibraryStart{};
  start.systemFontList = record.systemFontList;
  start.commonFontList = record.commonFontList;
  start.unicodeFolder = record.unicodeFolder;
  start.cmapFolder = record.cmapFolder;
}

bool StartMox(CompletedSteps& steps) {
  const auto init = SiblingInit<pdf::MoxInitialize>(Sibling::Mox);
  return init != nullptr && init(State().lookup, 0) != 0 && steps.Started(Sibling::Mox);
}

bool StartQlv(CompletedSteps& steps) {
  const auto init = SiblingInit<pdf::QlvInitialize>(Sibling::Qlv);
  return init != nullptr && init(State().lookup, pdf::kQlvStartVersion, 0, 0) != 0 &&
         steps.Started(Sibling::Qlv);
}

bool StartVrn(CompletedSteps& steps) {
  const auto init = SiblingInit<pdf::VrnInitialize>(Sibling::Vrn);
  return init != nullptr && init(State().lookup) != 0 && steps.Started(Sibling::Vrn);
}

bool StartFontLibrary(const pdf::KDXLData& record, CompletedSteps& steps) {
  FillFontStart(record);
  const auto init = SiblingInit<pdf::GwInit>(Sibling::Fontwick);
  return init != nullptr && init(State().lookup, pdf::kGwStartVersion, 0, &State().fontStart) != 0 &&
         steps.Started(Sibling::Fontwick);
}

bool StartOwnSiblings(const pdf::KDXLData& record, CompletedSteps& steps) {
  return StartMox(steps) && StartQlv(steps) && StartJpx(steps) && StartVrn(steps) &&
         StartFontLibrary(record, steps);
}

bool StartBrokerUtilities(CompletedSteps& steps) {
  const auto init = SiblingInit<pdf::ZnrUtilsInitialize>(Sibling::ZnrUtils);
  return init != nullptr && init(State().lookup) != 0 && steps.Started(Sibling::ZnrUtils);
}

/// Starts the host library's friends: 0 on success, else the failure to report.
int32_t StartFriends(pdf::KDXLData* record) {
  const win::HMODULE host = record->hostLibrary;
  const auto init = win::ProcAs<pdf::InitFriendsFunction>(win::GetProcAddress(host, pdf::kInitFriendsExport));
  const auto term = win::ProcAs<pdf::TermFriendsFunction>(win::GetProcAddress(host, pdf::kTermFriendsExport));
  if (init == nullptr || term == nullptr) return kStartFailed;
  const pdf::BrokerBinding binding{State().lookup, 0};
  const int32_t result = init(record, &binding);
  if (result == 0) State().termFriends = term;
  return result;
}

int32_t StartEverything(pdf::KDXLData* record) {
  CompletedSteps steps;
  bool started = false;
  if (const pdf::broker::Lookup running = RunningBrokerLookup()) {
    started = JoinRunningBroker(running, steps);
  } else {
    started = StartOwnBroker(*record, steps) && StartOwnSiblings(*record, steps);
  }
  started = started && StartBrokerUtilities(steps);
  const int32_t result = started ? StartFriends(record) : kStartFailed;
  if (result != 0) steps.UndoAll();
  return result;
}

void StopOwnLibraries() {
  TerminateSibling(Sibling::Fontwick);
  TerminateSibling(Sibling::Vrn);
  StopJpx();
  TerminateSibling(Sibling::Qlv);
  TerminateSibling(Sibling::Mox);
  ZNR_NT_NMT::ZNRStopBroker();
}

}  // namespace

void KDXLTerm() {
  StartState& state = State();
  if (state.useCount <= 0 || --state.useCount != 0) return;
  if (state.termFriends != nullptr) state.termFriends();
  state.termFriends = nullptr;
  TerminateSibling(Sibling::ZnrUtils);
  if (state.brokerAlreadyRunning) {
    ZNR_NT_NMT::ZNRClientShutdown();
    return;
  }
  StopOwnLibraries();
}

int32_t KDXLInitUseCount() { return State().useCount; }

}  // namespace vlmx

int32_t KDXLInit(pdf::KDXLData* record) {
  using vlmx::State;
  if (State().useCount++ > 0) return 0;
  const int32_t result = vlmx::IsAcceptable(record) ? vlmx::StartEverything(record) : vlmx::kStartFailed;
  if (result != 0) State().useCount = 0;
  return result;
}
