// The host library's file and its seven sibling libraries, as the module loads them: their
// names, their entry points and the records that the start hands over.
//
// The libraries register themselves in the module table (platform/win/module_table.h) under the
// names below, with the exports below; the module looks each export up by name and calls it with
// the signature declared here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/pdf/broker.h"
#include "platform/pdf/hft.h"
#include "platform/win/module_table.h"

namespace pdf {

/// The host library's file.
inline constexpr std::u16string_view kHostLibraryFile = u"OrvelKDXL.dll";
/// Its exports.
inline constexpr std::string_view kGetCoreHftExport = "KDXLGetCoreHFT";
inline constexpr std::string_view kInitFriendsExport = "KDXLInitFriends";
inline constexpr std::string_view kTermFriendsExport = "KDXLTermFriends";

/// The memory callbacks that a caller of the start may supply (40 bytes): the allocator at 0 and
/// the releaser at 16 are called with the context at 32 first.
struct MemoryCallbacks {
  void* (*allocate)(void* context, std::size_t size) = nullptr;
  void* reserved1 = nullptr;
  void (*release)(void* context, void* block) = nullptr;
  void* reserved2 = nullptr;
  void* context = nullptr;
};
static_assert(sizeof(MemoryCallbacks) == 40);

/// The start-up record handed to KDXLInit and on to KDXLInitFriends (136 bytes). Paths are
/// NUL-terminated wide strings owned by the caller for the time of the call.
struct KDXLData {
  uint64_t size = 0;
  uint64_t flags = 0;
  win::HMODULE hostLibrary = nullptr;
  char16_t** cmapFolders = nullptr;
  int32_t entryCount = 0;
  int32_t padding = 0;
  MemoryCallbacks* memoryCallbacks = nullptr;
  std::array<uint8_t, 16> reserved1{};
  char16_t** fontListFiles = nullptr;
  char16_t* systemFontList = nullptr;
  char16_t* commonFontList = nullptr;
  char16_t* cmapFolder = nullptr;
  char16_t* unicodeFolder = nullptr;
  std::array<uint8_t, 32> reserved2{};
};
static_assert(sizeof(KDXLData) == 136);
static_assert(offsetof(KDXLData, hostLibrary) == 0x10 && offsetof(KDXLData, entryCount) == 0x20);
static_assert(offsetof(KDXLData, memoryCallbacks) == 0x28 && offsetof(KDXLData, fontListFiles) == 0x40);
static_assert(offsetof(KDXLData, systemFontList) == 0x48 && offsetof(KDXLData, unicodeFolder) == 0x60);

/// The size that the loader writes into KDXLData.
inline constexpr uint64_t kKDXLDataSize = sizeof(KDXLData);

/// What KDXLInitFriends receives besides the record: the broker's lookup and a zero.
struct BrokerBinding {
  broker::Lookup lookup = nullptr;
  uintptr_t reserved = 0;
};

/// The host library's exports.
using GetCoreHftFunction = Hft();
/// Starts the library's friends; 0 on success.
using InitFriendsFunction = int32_t(KDXLData*, const BrokerBinding*);
using TermFriendsFunction = void();

/// The JPEG 2000 library's memory record (80 bytes), handed to "JPXKitInit".
struct JpxMemory {
  uintptr_t reserved1 = 0;
  void* (*newBlock)(std::size_t size) = nullptr;
  void* (*lock)(void* block) = nullptr;
  int32_t (*unlock)(void* block) = nullptr;
  int32_t (*freeBlock)(void* block) = nullptr;
  void* (*malloc)(std::size_t size) = nullptr;
  void (*free)(void* block) = nullptr;
  void* (*copy)(void* destination, const void* source, std::size_t count) = nullptr;
  void* (*fill)(void* destination, int value, std::size_t count) = nullptr;
  uintptr_t reserved2 = 0;
};
static_assert(sizeof(JpxMemory) == 80);

/// The font library's start record (ten pointer-sized fields), handed to "GWInit".
struct FontLibraryStart {
  uintptr_t version = 1;
  const char16_t* systemFontList = nullptr;
  const char16_t* commonFontList = nullptr;
  uintptr_t reserved1 = 0;
  uintptr_t reserved2 = 0;
  const char16_t* unicodeFolder = nullptr;
  uintptr_t reserved3 = 0;
  const char16_t* cmapFolder = nullptr;
  uintptr_t reserved4 = 0;
  uintptr_t reserved5 = 0;
};
static_assert(sizeof(FontLibraryStart) == 80);

/// The sibling libraries, in load order.
enum class Sibling : uint8_t { Mox, Qlv, Znr, ZnrUtils, Fontwick, JpxKit, Vrn };
inline constexpr std::size_t kSiblingCount = 7;

/// A sibling's file (with its leading backslash, joined to the install folder) and entries.
struct SiblingEntries {
  Sibling sibling;
  std::u16string_view file;
  std::string_view init;
  std::string_view term;
};

inline constexpr std::array<SiblingEntries, kSiblingCount> kSiblings = {{
    {Sibling::Mox, u"\\MOX.DLL", "MOXInitialize", "MOXTerminate"},
    {Sibling::Qlv, u"\\QLV.DLL", "QLVInitialize", "QLVTerminate"},
    {Sibling::Znr, u"\\ZNR.DLL", "ZNRInitialize4", "ZNRTerminate"},
    {Sibling::ZnrUtils, u"\\ZNRUtils.DLL", "ZNRUtilsInitialize", "ZNRUtilsTerminate"},
    {Sibling::Fontwick, u"\\Fontwick.DLL", "GWInit", "GWCleanup"},
    {Sibling::JpxKit, u"\\JPXKit.DLL", "JPXKitInit", "JPXKitShutDown"},
    {Sibling::Vrn, u"\\VRN.DLL", "VRN_Initialize", "VRN_Terminate"},
}};

/// The files and entries of one sibling.
constexpr const SiblingEntries& EntriesOf(Sibling sibling) {
  return kSiblings[static_cast<std::size_t>(sibling)];
}

/// The broker's third export: the lookup of a broker that is already running, or null.
inline constexpr std::string_view kBrokerRunningExport = "ZNRGetGetProcAddress";

/// The signatures of the sibling entries. Initialisers return non-zero on success, except
/// JPXKitInit, which returns 0 on success.
using MoxInitialize = int32_t(broker::Lookup, uintptr_t);
using QlvInitialize = int32_t(broker::Lookup, uint32_t, uintptr_t, uintptr_t);
using JpxKitInit = int32_t(JpxMemory*);
using VrnInitialize = int32_t(broker::Lookup);
using GwInit = int32_t(broker::Lookup, int32_t, uintptr_t, FontLibraryStart*);
using ZnrUtilsInitialize = int32_t(broker::Lookup);
using SiblingTerminate = void();
/// Starts the broker (allocate, free, four zeros, two further values, an int, the start counter,
/// a final value) and returns its lookup.
using ZnrInitialize4 = broker::Lookup(broker::Allocate, broker::Free, uintptr_t, uintptr_t, uintptr_t,
                                      uintptr_t, uintptr_t, uintptr_t, int32_t, uint32_t, uintptr_t);
/// Stops the broker and returns the new start counter.
using ZnrTerminate = uint32_t();
using ZnrGetGetProcAddress = broker::Lookup();

/// The values that KDXLInit hands to the graphics and font libraries.
inline constexpr uint32_t kQlvStartVersion = 0x7010E;
inline constexpr int32_t kGwStartVersion = 138;

}  // namespace pdf
