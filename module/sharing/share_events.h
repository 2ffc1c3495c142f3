// The names of the events of one share, in the order in which they can occur.
#pragma once

namespace vlmx::share_event {

inline constexpr char16_t Started1[] = u"WF_started1";
inline constexpr char16_t Started2[] = u"WF_started2";
inline constexpr char16_t BridgeInitFailed[] = u"ServerBridgeInitFailed";
inline constexpr char16_t InstantLinkResult[] = u"INSTANT_LINK_";
inline constexpr char16_t StartException[] = u"ServerBridgeInitExceptionRaised";
inline constexpr char16_t InstantLinkStatus[] = u"INSTANT_LINK_CB_";
inline constexpr char16_t LinkGenerated[] = u"InstantLink_generated";
inline constexpr char16_t UploadResult[] = u"UPLOAD_STARTS_";
inline constexpr char16_t UploadStatus[] = u"UPLOAD_CALL_CB_";
inline constexpr char16_t ParcelResult[] = u"PARCEL_CALL_";
inline constexpr char16_t ParcelStatus[] = u"PARCEL_CALL_CB_";
inline constexpr char16_t ShareSuccessful[] = u"ShareSuccessful";

}  // namespace vlmx::share_event
