// The cloud-connect library's server bridge: the one interface through which a produced PDF is
// shared (a link, the upload of the file, and the parcel that files the upload under the link).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace cloud {

/// The library that holds the bridge, loaded on the first share.
inline constexpr char16_t kCloudConnectLibrary[] = u"PendCloudConnect.dll";
/// Its factory export: IServerBridge* (const SBridge&).
inline constexpr char kCreateServerBridgeExport[] = "CreateServerBridge";

/// The kind of bridge the factory makes; the module asks for the default one.
enum class SBridge : int32_t { Default = 0 };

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

/// The server bridge. Operations are listed in the order of the library's table; the ones the
/// module never calls are not declared.
class IServerBridge {
 public:
  virtual ~IServerBridge() = default;

  /// Asks for a link to `pdfPath`; with `withCallback` 1 the link arrives through `callback`.
  /// Returns 0 when the call was accepted.
  virtual int32_t RequestShareLink(std::u16string& target, const std::u16string& pdfPath,
                                   std::u16string& resultText, uint16_t withCallback, ShareCallback callback,
                                   void* context, uint8_t reserved, uint8_t review,
                                   std::string& narrowOut) = 0;
  /// Starts the upload; 0 when it started, and then `callback` is called once when it ends.
  virtual int32_t UploadFiles(const UploadDescription& description, UploadCallback callback,
                              UploadCallback progress, void* context) = 0;
  /// Files an upload under its link; 0 when accepted, and then `callback` is called once.
  virtual int32_t RequestParcel(const std::u16string& uploaded, const std::u16string& target,
                                std::u16string& out, uint16_t withCallback, ShareCallback callback,
                                void* context, uint8_t reserved, uint8_t review, std::string& narrowOut,
                                std::u16string& parcelText, int32_t shareKind) = 0;
  /// True (non-zero) when no instant-link share may start now.
  virtual int16_t IsShareBlocked() = 0;
  /// Chooses between the two closing texts of the share e-mail.
  virtual uint8_t GetMailVariant() = 0;
};

/// The signature of the factory export.
using CreateServerBridgeFn = IServerBridge*(const SBridge& type);

}  // namespace cloud
