// The module's client of the interface broker through which the sibling libraries bind each
// other: start or join the broker, bind its core interfaces, keep their tables valid when the
// broker's interfaces change, and stop again.
#pragma once

#include <cstddef>
#include <cstdint>

#include "module/hostlib/broker/interface_table.h"
#include "platform/pdf/broker.h"
#include "platform/win/module_table.h"

namespace vlmx::ZNR_NT_NMT {

/// The client's interface tables.
struct BrokerInterfaces {
  InterfaceTable container{pdf::broker::kContainerInterface, pdf::broker::kContainerMethods};
  InterfaceTable string{pdf::broker::kStringInterface, pdf::broker::kStringMethods};
  InterfaceTable memory{pdf::broker::kMemoryInterface, pdf::broker::kMemoryMethods};
  InterfaceTable error{pdf::broker::kErrorInterface, pdf::broker::kErrorMethods};
  InterfaceTable cache{pdf::broker::kCacheInterface, pdf::broker::kCacheMethods};
  InterfaceTable sharedBuffer{pdf::broker::kSharedBufferInterface, pdf::broker::kSharedBufferMethods};

  /// Makes every table bind afresh on its next use: a broker started again may hand out other
  /// procedures under the same generation.
  void ForgetGenerations();
};

/// The client's interface tables, prepared at load with harmless release procedures.
BrokerInterfaces& Interfaces();

/// The broker's lookup while the client is bound, else null.
pdf::broker::Lookup StoredLookup();

/// The broker generation: the value of its unregister counter, -1 when it keeps none.
int64_t CurrentGeneration();

/// Whether the client finished starting and has not shut down.
bool IsClientReady();

/// The offset to the primary instance of a container, read once at start.
intptr_t OffsetToPrimaryInstance();

/// Sets the broker library whose start and terminate entries ZNRStartBroker and ZNRStopBroker
/// call (looked up by name at each call); null for none.
void SetBrokerLibrary(win::HMODULE broker);

/// Starts the broker (through its "ZNRInitialize4", with the start counter raised by one) and
/// binds the client; the lookup, or null (the broker then stays started).
pdf::broker::Lookup ZNRStartBroker(pdf::broker::Allocate allocate, pdf::broker::Free free, uintptr_t first,
                                   uintptr_t second, int32_t number, uintptr_t last);

/// Binds the client to a broker's lookup; 1 on success (also when already bound), 0 on failure,
/// which leaves the client unbound.
int ZNRClientInitialize(pdf::broker::Lookup lookup);

/// Unbinds the client: purges the cache clients, terminates the registry's objects, drops the
/// core errors.
void ZNRClientShutdown();

/// Shuts the client down, makes the release procedures harmless and stops the broker.
void ZNRStopBroker();

/// A new shared buffer; null when the interface cannot be bound or the broker gives none (then
/// the data is released when a release callback came with it).
pdf::broker::Handle ZNRNewSharedBuffer(std::size_t size, void* data, pdf::broker::BufferDataRelease release,
                                       uintptr_t first, uintptr_t second);

}  // namespace vlmx::ZNR_NT_NMT
