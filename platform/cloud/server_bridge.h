// The cloud-connect library's server bridge: the one interface through which a produced PDF is
// shared (a link, the upload of the file, and the parcel that files the upload under the link).
//
// The library exports the bridge's class members and its factory; the module binds them late, by
// name, through the module table, and never links against them.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace cloud {

/// The library that holds the bridge, loaded on the first share.
inline constexpr char16_t kCloudConnectLibrary[] = u"PendCloudConnect.dll";

namespace ServerBridgeType {
/// The kind of bridge the factory makes; the module asks for the default one.
enum SBridge : int32_t { Default = 0 };
}  // namespace ServerBridgeType

/// The completion of a share-link or parcel call: (status, first text, second text, third text,
/// context). The second text is the link (share call) or the result (parcel call). Status 0 is
/// success. Called exactly once for an accepted call, never for a rejected one.
using ShareCallback = void (*)(int32_t status, std::u16string first, std::u16string second,
                               std::u16string third, void* context);
/// The completion of an upload: (status, first text, second text, context, third text).
using UploadCallback = void (*)(int32_t status, std::u16string first, std::u16string second, void* context,
                                std::u16string third);

/// What to upload and where each file goes.
struct UploadDescription {
  std::vector<std::u16string> files;
  bool replaceExisting = true;
  bool keepLocalCopy = false;
  bool notifyOnEnd = true;
  /// File path -> upload target (the first text of the share-link completion).
  std::unordered_map<std::u16string, std::u16string> targets;
  int32_t shareKind = 0;
};

/// Positions in the bridge's table of virtual operations, the destructor counted once.
enum BridgeSlot : int32_t {
  kDestructorSlot = 0,
  kRequestShareLinkSlot = 3,
  kUploadFilesSlot = 4,
  kRequestParcelSlot = 9,
  kIsShareBlockedSlot = 24,
  kGetMailVariantSlot = 27,
};
inline constexpr int32_t kBridgeSlotCount = 28;

/// Marks a function of the module that calls through an `IServerBridge`. The class is defined in
/// the bridge library, which is loaded at run time, so the module holds no type information for it
/// that a sanitizer's check of the object's dynamic type could read.
#define VLMX_CALLS_THE_BRIDGE_LIBRARY __attribute__((no_sanitize("vptr")))

/// The server bridge. The declarations follow the library's table; the operations the module
/// never calls keep their places under the name of their slot and are not specified. The special
/// members are defined by the library, which exports them.
class IServerBridge {
 public:
  IServerBridge();
  IServerBridge(const IServerBridge& other);
  IServerBridge& operator=(const IServerBridge& other);
  virtual ~IServerBridge();

  virtual void ReservedSlot01() = 0;
  virtual void ReservedSlot02() = 0;
  /// Asks for a link to `pdfPath`; with `withCallback` 1 the link arrives through `callback`.
  /// Returns 0 when the call was accepted.
  virtual int32_t RequestShareLink(std::u16string& target, const std::u16string& pdfPath,
                                   std::u16string& resultText, uint16_t withCallback, ShareCallback callback,
                                   void* context, uint8_t reserved, uint8_t review,
                                   std::string& narrowOut) = 0;
  /// Starts the upload; 0 when it started, and then `callback` is called once when it ends.
  virtual int32_t UploadFiles(const UploadDescription& description, UploadCallback callback,
                              UploadCallback progress, void* context) = 0;
  virtual void ReservedSlot05() = 0;
  virtual void ReservedSlot06() = 0;
  virtual void ReservedSlot07() = 0;
  virtual void ReservedSlot08() = 0;
  /// Files an upload under its link; 0 when accepted, and then `callback` is called once.
  virtual int32_t RequestParcel(const std::u16string& uploaded, const std::u16string& target,
                                std::u16string& out, uint16_t withCallback, ShareCallback callback,
                                void* context, uint8_t reserved, uint8_t review, std::string& narrowOut,
                                std::u16string& parcelText, int32_t shareKind) = 0;
  virtual void ReservedSlot10() = 0;
  virtual void ReservedSlot11() = 0;
  virtual void ReservedSlot12() = 0;
  virtual void ReservedSlot13() = 0;
  virtual void ReservedSlot14() = 0;
  virtual void ReservedSlot15() = 0;
  virtual void ReservedSlot16() = 0;
  virtual void ReservedSlot17() = 0;
  virtual void ReservedSlot18() = 0;
  virtual void ReservedSlot19() = 0;
  virtual void ReservedSlot20() = 0;
  virtual void ReservedSlot21() = 0;
  virtual void ReservedSlot22() = 0;
  virtual void ReservedSlot23() = 0;
  /// True (non-zero) when no instant-link share may start now.
  virtual int16_t IsShareBlocked() = 0;
  virtual void ReservedSlot25() = 0;
  virtual void ReservedSlot26() = 0;
  /// Chooses between the two closing texts of the share e-mail.
  virtual uint8_t GetMailVariant() = 0;
};

/// The library's factory of bridges. Its assignment operators are exported with the class.
class CServerBridgeFactory {
 public:
  CServerBridgeFactory() = default;
  CServerBridgeFactory(const CServerBridgeFactory&) = default;
  CServerBridgeFactory(CServerBridgeFactory&&) = default;
  CServerBridgeFactory& operator=(const CServerBridgeFactory& other);
  CServerBridgeFactory& operator=(CServerBridgeFactory&& other);

  /// A new bridge of the given kind, owned by the caller; null when none can be made.
  static IServerBridge* CreateServerBridge(const ServerBridgeType::SBridge& type);
};

/// The library's exports, by their C++ names, and the signatures they are exported with. Members
/// are exported as plain functions that take the object first.
namespace exports {
inline constexpr char kCreateServerBridge[] = "CServerBridgeFactory::CreateServerBridge";
inline constexpr char kBridgeDefaultConstructor[] = "IServerBridge::IServerBridge()";
inline constexpr char kBridgeCopyConstructor[] = "IServerBridge::IServerBridge(const IServerBridge&)";
inline constexpr char kBridgeDestructor[] = "IServerBridge::~IServerBridge()";
inline constexpr char kBridgeCopyAssignment[] = "IServerBridge::operator=(const IServerBridge&)";
inline constexpr char kBridgeVirtualTable[] = "IServerBridge::`vftable'";
inline constexpr char kFactoryCopyAssignment[] =
    "CServerBridgeFactory::operator=(const CServerBridgeFactory&)";
inline constexpr char kFactoryMoveAssignment[] = "CServerBridgeFactory::operator=(CServerBridgeFactory&&)";

using CreateServerBridgeFn = IServerBridge*(const ServerBridgeType::SBridge& type);
using BridgeDefaultConstructorFn = IServerBridge*(IServerBridge* self);
using BridgeCopyConstructorFn = IServerBridge*(IServerBridge* self, const IServerBridge& other);
using BridgeDestructorFn = void(IServerBridge* self);
using BridgeCopyAssignmentFn = IServerBridge&(IServerBridge* self, const IServerBridge& other);
using FactoryCopyAssignmentFn = CServerBridgeFactory&(CServerBridgeFactory* self,
                                                      const CServerBridgeFactory& other);
using FactoryMoveAssignmentFn = CServerBridgeFactory&(CServerBridgeFactory* self,
                                                      CServerBridgeFactory&& other);
}  // namespace exports

}  // namespace cloud
