// The caller's options of one conversion (IConversionOptions) and their security part
// (ISecurityOptions).
//
// Both are dual interfaces whose members are reached by their position in the function table
// (7 is the first after IDispatch; a setter follows its getter). Here a position is a number
// handed to GetOption and PutOption, written once below with its type.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/dispatch.h"
#include "platform/com/variant.h"

namespace addin {

/// An option at a function-table position, read as a value of type T (bool as VT_BOOL,
/// int32_t as VT_I4, std::u16string as VT_BSTR, com::Variant as it is, com::IUnknown* as
/// VT_UNKNOWN or VT_DISPATCH).
template <typename T>
struct Option {
  int32_t position;
};

/// Options read by position; the object answers E_INVALIDARG for a position it does not have.
class IOptionsByPosition : public com::IDispatch {
 public:
  /// Copies the option at `position` into `value` (cleared first).
  virtual com::HRESULT GetOption(int32_t position, com::VARIANT* value) = 0;
  /// Sets the option at `position`.
  virtual com::HRESULT PutOption(int32_t position, const com::VARIANT& value) = 0;

 protected:
  ~IOptionsByPosition() = default;
};

/// The options of one conversion, given by the caller of the conversion export.
class IConversionOptions : public IOptionsByPosition {
 public:
  static constexpr com::IID Iid = com::GuidFromText("{D9D939E5-5C08-4BB6-8F8B-E4FFD2773D7E}");

 protected:
  ~IConversionOptions() = default;
};

/// The passwords and permissions of one conversion.
class ISecurityOptions : public IOptionsByPosition {
 public:
  static constexpr com::IID Iid = com::GuidFromText("{47721AF1-B0FC-4911-A009-D2B30ED42639}");

 protected:
  ~ISecurityOptions() = default;
};

namespace options {

inline constexpr Option<bool> OpenAfterConversion{7};
inline constexpr Option<bool> AskFileName{9};
inline constexpr Option<std::u16string> OutputPath{11};
inline constexpr Option<bool> ShareFlow{13};
inline constexpr Option<bool> ReviewFlow{15};
inline constexpr Option<std::u16string> PrinterCheckText{17};
inline constexpr Option<bool> AttachSource{19};
inline constexpr Option<bool> Tagging{21};
inline constexpr Option<bool> Bookmarks{23};
inline constexpr Option<bool> BookmarkOptionB{25};
inline constexpr Option<bool> Option29{29};
/// The conversion action (ConversionAction).
inline constexpr Option<int32_t> Action{31};
/// The security sub-object, or null.
inline constexpr Option<com::IUnknown*> Security{33};
inline constexpr Option<bool> DocumentProperties{35};
inline constexpr Option<bool> Option37{37};
inline constexpr Option<bool> Option41{41};
inline constexpr Option<bool> Option43{43};
inline constexpr Option<bool> Option45{45};
inline constexpr Option<bool> Option47{47};
inline constexpr Option<bool> Option51{51};
inline constexpr Option<bool> Option53{53};
inline constexpr Option<bool> Comments{55};
inline constexpr Option<bool> Option57{57};
inline constexpr Option<bool> Option59{59};
/// Feeds both bookmark options A and C.
inline constexpr Option<bool> BookmarkOptionsAC{61};
inline constexpr Option<bool> Option63{63};
inline constexpr Option<bool> FootnoteLinks{65};
inline constexpr Option<bool> DialogRecord{67};
inline constexpr Option<bool> Silent{69};
inline constexpr Option<bool> ProgressFlag{71};
inline constexpr Option<bool> Option73{73};
inline constexpr Option<bool> Option75{75};
inline constexpr Option<bool> DetailedTagging{77};
/// The PDF/A level asked for: 1-6 (1a, 1b, 2a, 2b, 3a, 3b), 0 none.
inline constexpr Option<int32_t> ConformanceLevel{79};
/// The page range: VT_ARRAY|VT_I4 of two zero-based page numbers, or empty.
inline constexpr Option<com::Variant> PageRange{82};
/// Whether the caller means the conformance level it carries; also its silent flag.
inline constexpr Option<bool> CallerFlag85{85};
/// Non-zero: the engine road.
inline constexpr Option<bool> EngineRoute{87};
inline constexpr Option<std::u16string> DocumentName{89};
/// A VT_RECORD whose record is a UsageEventInfo.
inline constexpr Option<com::Variant> UsageEventInfo{92};
inline constexpr Option<bool> Option93{93};
inline constexpr Option<bool> Option95{95};
inline constexpr Option<std::u16string> SendText{97};
inline constexpr Option<bool> DynamicPdf{99};
inline constexpr Option<bool> Option101{101};
inline constexpr Option<bool> SignFlow{103};
inline constexpr Option<bool> PdfUA{105};

}  // namespace options

namespace security_options {

/// Key-length choice: 0 is 40-bit, 1 is 128-bit; its setter follows at position 8.
inline constexpr Option<int32_t> KeyLength{7};
inline constexpr Option<int32_t> KeyLengthSetter{8};
inline constexpr Option<bool> OpenPasswordOn{9};
inline constexpr Option<std::u16string> OpenPassword{11};
inline constexpr Option<bool> PermissionsPasswordOn{13};
inline constexpr Option<std::u16string> PermissionsPassword{15};
/// Printing: 0 none, 1 low resolution, 2 high resolution.
inline constexpr Option<int32_t> Printing{17};
/// Changes allowed, as bits 0x1, 0x2, 0x4, 0x8.
inline constexpr Option<int32_t> ChangesMask{19};
inline constexpr Option<bool> Option21{21};
inline constexpr Option<bool> Option23{23};
inline constexpr Option<bool> Option25{25};
inline constexpr Option<bool> Option29{29};
inline constexpr Option<bool> Option31{31};
inline constexpr Option<std::u16string> Option33{33};

}  // namespace security_options

/// The record of a usage-event description: three texts at its start, owned by the caller.
struct UsageEventInfo {
  com::BSTR eventName;
  com::BSTR text2;
  com::BSTR text3;
};

}  // namespace addin
