// The interface broker of the sibling libraries (ZNR.DLL): the lookup through which components
// bind each other's procedures, and the procedures of its own interfaces that the module's broker
// client binds.
//
// The broker answers lookup(interface, method, procedure) with the procedure's address, or null.
// The client binds every method of an interface table below and fails when one is missing; it
// calls only the procedures whose signatures are declared here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pdf::broker {

/// A procedure as the lookup gives it, cast to its signature by the caller.
using Procedure = void (*)();
/// The broker's procedure lookup: (interface name, method name, procedure name).
using Lookup = Procedure (*)(const char* interfaceName, const char* methodName, const char* procedureName);
/// The memory callbacks handed to the broker's start.
using Allocate = void* (*)(std::size_t size);
using Free = void (*)(void* block);

/// An opaque, reference-counted broker object: an error, container, string atom or buffer.
using Handle = void*;

/// One method of an interface table: the method's name and the procedure bound for it.
struct Method {
  std::string_view method;
  std::string_view procedure;
};

/// The interface of the broker's base procedures, each bound as lookup("ZNR", name, name).
inline constexpr std::string_view kBaseInterface = "ZNR";
inline constexpr std::array<std::string_view, 5> kBaseProcedures = {
    "ZNRRegisterProcAddress", "ZNRReportError", "ZNRUnregisterInterface", "ZNRGetUnregisterCountAddr",
    "ZNRIsMultiThreaded"};
/// The address of the broker's unregister counter, or null when it keeps none.
using GetUnregisterCountAddrProc = int32_t* (*)();

inline constexpr std::string_view kContainerInterface = "ZNRContainerInterface";
inline constexpr std::array<Method, 16> kContainerMethods = {{
    {"NewFullContainer", "ZNRNewFullContainerV5Proc"},
    {"NewContainer", "ZNRNewContainerV2Proc"},
    {"CloneContainer", "ZNRCloneContainerProc"},
    {"AddRef", "ZNRAddRefContainerV2Proc"},
    {"Release", "ZNRReleaseContainerProc"},
    {"DecrementWithoutDelete", "ZNRDecrementWithoutDeleteProc"},
    {"DeleteUnownedContainer", "ZNRDeleteUnownedContainerProc"},
    {"RegisterInterface", "ZNRRegisterInterfaceV2Proc"},
    {"RegisterInstance", "ZNRRegisterInstanceV2Proc"},
    {"GetMethod", "ZNRGetMethodV3Proc"},
    {"GetParentMethod", "ZNRGetParentMethodV2Proc"},
    {"GetInstance", "ZNRGetInstanceProc"},
    {"NGetInstance", "ZNRNGetInstanceProc"},
    {"GetSignature", "ZNRGetSignatureProc"},
    {"DebugGetRefCountAddr", "ZNRGetRefCountAddrProc"},
    {"GetOffsetToPrimaryInstance", "ZNRGetOffsetToPrimaryInstProc"},
}};
/// Container methods that the client calls, by slot.
enum ContainerSlot : std::size_t {
  kContainerAddRef = 3,
  kContainerRelease = 4,
  kContainerGetMethod = 9,
  kContainerOffsetToPrimary = 15
};
using ContainerAddRefProc = Handle (*)(Handle container);
using ContainerReleaseProc = void (*)(Handle container);
/// Looks up a method of a broker object (out procedure, container, method atom, procedure atom,
/// flag); returns an error handle, null on success.
using ContainerGetMethodProc = Handle (*)(Procedure* out, Handle container, Handle methodAtom,
                                          Handle procedureAtom, int32_t flag);
using ContainerOffsetToPrimaryProc = intptr_t (*)();

inline constexpr std::string_view kStringInterface = "ZNRStringInterface";
inline constexpr std::array<Method, 4> kStringMethods = {{
    {"NewStringAtom", "ZNRNewStringAtomProc"},
    {"DeleteStringAtom", "ZNRDeleteStringAtomProc"},
    {"GetCString", "ZNRGetCStringProc"},
    {"AddRef", "ZNRAddRefStringAtomProc"},
}};
enum StringSlot : std::size_t { kStringNew = 0, kStringDelete = 1, kStringGetCString = 2, kStringAddRef = 3 };
using NewStringAtomProc = Handle (*)(const char* text);
using DeleteStringAtomProc = void (*)(Handle atom);
using GetCStringProc = const char* (*)(Handle atom);
using AddRefStringAtomProc = void (*)(Handle atom);

inline constexpr std::string_view kMemoryInterface = "ZNRMemoryInterface";
inline constexpr std::array<Method, 4> kMemoryMethods = {{
    {"Alloc", "ZNRMemAllocProc"},
    {"Realloc", "ZNRMemReallocProc"},
    {"Free", "ZNRMemFreeProc"},
    {"GetBlockSize", "ZNRMemGetBlockSizeProc"},
}};
enum MemorySlot : std::size_t { kMemoryAlloc = 0, kMemoryRealloc = 1, kMemoryFree = 2, kMemoryBlockSize = 3 };
using MemFreeProc = void (*)(void* block);

inline constexpr std::string_view kErrorInterface = "ZNRErrorInterface";
inline constexpr std::array<Method, 8> kErrorMethods = {{
    {"NewError", "ZNRNewErrorProc"},
    {"GetCoreError", "ZNRGetCoreErrorProc"},
    {"AddRef", "ZNRErrorAddRefProcV2"},
    {"Release", "ZNRErrorReleaseProc"},
    {"GetErrorMessage", "ZNRErrorGetMessageProc"},
    {"GetComponent", "ZNRErrorGetComponentProc"},
    {"GetID", "ZNRErrorGetIDProc"},
    {"GetErrorInfo", "ZNRGetErrorInfoProc"},
}};
enum ErrorSlot : std::size_t {
  kErrorNew = 0,
  kErrorCore = 1,
  kErrorAddRef = 2,
  kErrorRelease = 3,
  kErrorMessage = 4
};
/// A new error (message, component, three further values).
using NewErrorProc = Handle (*)(const char* message, const char* component, int32_t, int32_t, int32_t);
/// One of the broker's core errors (0: general, 1: out of memory).
using GetCoreErrorProc = Handle (*)(int32_t number);
using ErrorAddRefProc = void (*)(Handle error);
using ErrorReleaseProc = void (*)(Handle error);
/// The message of an error as a string atom.
using ErrorGetMessageProc = Handle (*)(Handle error);

inline constexpr std::string_view kCacheInterface = "ZNRCacheInterface";
inline constexpr std::array<Method, 24> kCacheMethods = {{
    {"NewCacheID", "ZNRCacheNewCacheIDProc"},
    {"AddRef", "ZNRCacheAddRefProc"},
    {"Release", "ZNRCacheReleaseProc"},
    {"Attach", "ZNRCacheAttachProcV2"},
    {"Add", "ZNRCacheAddProc"},
    {"UpdateCost", "ZNRCacheUpdateCostProc"},
    {"ReturnCost", "ZNRCacheReturnCostProc"},
    {"MarkNoPurge", "ZNRCacheMarkNoPurgeProcV2"},
    {"MarkPurge", "ZNRCacheMarkPurgeProc"},
    {"GetCacheTime", "ZNRCacheGetCacheTimeProc"},
    {"CurrentCacheSize", "ZNRCurrentCacheSizeProc"},
    {"NewCachePurge", "ZNRCacheNewCachePurgeProc"},
    {"PurgeNextBlock", "ZNRCachePurgeNextBlockProc"},
    {"DeleteCachePurge", "ZNRCacheDeleteCachePurgeProc"},
    {"PurgeAll", "ZNRCachePurgeAllProc"},
    {"PurgeAllStaticCaches", "ZNRCachePurgeAllStaticCachesProc"},
    {"AddClientPurge", "ZNRCacheAddRemoveClientPurgeProcV2"},
    {"RemoveClientPurge", "ZNRCacheAddRemoveClientPurgeProcV2"},
    {"NewCacheSet", "ZNRCacheNewCacheSetProc"},
    {"AddRefCacheSet", "ZNRCacheAddRefCacheSetProc"},
    {"DeleteCacheSet", "ZNRCacheDeleteCacheSetProc"},
    {"SearchForID", "ZNRCacheSearchForIDProc"},
    {"RemoveID", "ZNRCacheRemoveIDProc"},
    {"RemoveIDs", "ZNRCacheRemoveIDsProc"},
}};
enum CacheSlot : std::size_t { kCacheAddClientPurge = 16, kCacheRemoveClientPurge = 17 };
/// Asked to purge what a client caches.
using PurgeCallback = void (*)(void* context);
using ClientPurgeProc = void (*)(PurgeCallback callback, void* context);

inline constexpr std::string_view kSharedBufferInterface = "ZNRSharedBuffInterface";
inline constexpr std::array<Method, 6> kSharedBufferMethods = {{
    {"NewBuffer", "ZNRSharedBuffNewBufferV3Proc"},
    {"DeleteUnowned", "ZNRSharedBuffDelUnownedProc"},
    {"AddRef", "ZNRSharedBuffAddRefProc"},
    {"Release", "ZNRSharedBuffReleaseProc"},
    {"GetBuffer", "ZNRSharedBuffGetBufferProc"},
    {"GetSize", "ZNRSharedBuffGetSizeProc"},
}};
enum SharedBufferSlot : std::size_t { kBufferNew = 0, kBufferRelease = 3, kBufferGet = 4 };
/// Releases the data of a buffer that took ownership of it.
using BufferDataRelease = void (*)(void* data);
/// A new shared buffer (size, data or null, release of the data or null, two further values).
using SharedBuffNewBufferProc = Handle (*)(std::size_t size, void* data, BufferDataRelease release, uintptr_t,
                                           uintptr_t);
using SharedBuffReleaseProc = void (*)(Handle buffer);
using SharedBuffGetBufferProc = void* (*)(Handle buffer);

}  // namespace pdf::broker
