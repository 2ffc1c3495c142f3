#include "module/workflow/copy_settings_to_addin.h"

#include <initializer_list>
#include <string>

#include "module/include/last_error.h"
#include "module/workflow/conversion_options.h"
#include "module/workflow/dispatch_call.h"
#include "platform/addin/settings.h"

namespace vlmx {

namespace o = addin::options;
namespace so = addin::security_options;
namespace s = addin::settings;

namespace {

// An option copied as it is into the setting of that id.
struct FlagCopy {
  addin::Option<bool> option;
  com::DISPID setting;
};

constexpr FlagCopy kFirstFlags[] = {
    {o::DialogRecord, 77},      {o::Silent, 78},
    {o::ProgressFlag, 79},      {o::AskFileName, 4},
    {o::ShareFlow, 5},          {o::OpenAfterConversion, 7},
    {o::Option63, 11},          {o::DocumentProperties, 12},
    {o::BookmarkOptionsAC, 13}, {o::BookmarkOptionB, 15},
    {o::BookmarkOptionsAC, 16}, {o::FootnoteLinks, 17},
    {o::Comments, 9},           {o::Tagging, 41},
    {o::Bookmarks, 42},         {o::Option29, 43},
};

constexpr FlagCopy kFurtherFlags[] = {
    {o::AttachSource, 47},       {o::Option47, 48},    {o::Option51, 49},   {o::Option37, 52},
    {o::Option59, 53},           {o::Option43, 54},    {o::Option53, 55},   {o::Option57, 56},
    {o::DocumentProperties, 57}, {o::Option41, 61},    {o::Option93, 132},  {o::Option45, 64},
    {o::Option73, 74},           {o::DynamicPdf, 143}, {o::Option101, 144},
};

constexpr FlagCopy kLastFlags[] = {
    {o::Option75, 89},
    {o::DetailedTagging, 86},
    {o::PdfUA, 145},
    {o::Option95, 141},
};

constexpr int32_t kKeyLength40 = 0;
constexpr int32_t kKeyLength128 = 1;
constexpr int32_t kKeyBytes40 = 5;
constexpr int32_t kKeyBytes128 = 16;
constexpr int32_t kLowestCompatibilityWith128 = 5;
constexpr com::DISPID kPrintAllowed = 28;
constexpr com::DISPID kPrintHighResolution = 29;
constexpr com::DISPID kChangeSettings[] = {33, 32, 31, 30};  // By bit 0x1, 0x2, 0x4, 0x8.

void Put(com::IDispatch* settings, com::DISPID id, const com::Variant& value) {
  com::Dispatch(com::Ptr<com::IDispatch>(settings)).Put(id, value);
}

void PutFlag(com::IDispatch* settings, com::DISPID id, bool value) { Put(settings, id, com::Variant(value)); }

void PutText(com::IDispatch* settings, com::DISPID id, std::u16string_view value) {
  Put(settings, id, com::Variant(value));
}

template <size_t N>
void CopyFlags(com::IDispatch* settings, addin::IConversionOptions& options, const FlagCopy (&copies)[N]) {
  for (const FlagCopy& copy : copies) PutFlag(settings, copy.setting, ReadOption(options, copy.option));
}

bool CallerMeansConformance(addin::IConversionOptions& options) {
  return ReadOption(options, o::CallerFlag85);
}

int32_t ConformanceLevel(addin::IConversionOptions& options) {
  return ReadOption(options, o::ConformanceLevel);
}

void DropConformanceNotMeant(com::IDispatch* settings, addin::IConversionOptions& options) {
  const int32_t level = ConformanceLevel(options);
  if (!CallerMeansConformance(options) && level >= 1 && level <= 6) CallMethod(settings, s::DropConformance);
}

void CopyConformance(com::IDispatch* settings, addin::IConversionOptions& options) {
  PutSetting(settings, s::Conformance, CallerMeansConformance(options) ? ConformanceLevel(options) : 0);
}

void CopyPageRange(com::IDispatch* settings, addin::IConversionOptions& options) {
  com::Variant range = ReadOption(options, o::PageRange);
  CallMethod(settings, s::SetPageRange, com::Ref(range));
}

int32_t CopySecurity(com::IDispatch* settings, addin::IConversionOptions& options) {
  com::IUnknown* object = ReadOption(options, o::Security);
  const com::Ptr<com::IUnknown> holder(object);
  if (!holder) {
    ResetAddinSecuritySettings(settings);
    return last_error::Success;
  }
  const com::Ptr<addin::ISecurityOptions> security = holder.TryAs<addin::ISecurityOptions>();
  if (!security) return last_error::BadSecurityOptions;
  CopySecuritySettingsToAddin(settings, *security);
  return last_error::Success;
}

void CopyPrinting(com::IDispatch* settings, addin::ISecurityOptions& security) {
  const int32_t printing = ReadOption(security, so::Printing);
  if (printing == 0) {
    PutFlag(settings, kPrintAllowed, false);
    PutFlag(settings, kPrintHighResolution, false);
  }
  if (ReadOption(security, so::KeyLength) == kKeyLength40) {
    if (printing != 0) {
      PutFlag(settings, kPrintAllowed, true);
      PutFlag(settings, kPrintHighResolution, true);
    }
  } else if (printing == 1 || printing == 2) {
    PutFlag(settings, kPrintAllowed, true);
    PutFlag(settings, kPrintHighResolution, printing == 2);
  }
}

void CopyChanges(com::IDispatch* settings, addin::ISecurityOptions& security) {
  for (com::DISPID id : kChangeSettings) PutFlag(settings, id, false);
  const int32_t mask = ReadOption(security, so::ChangesMask);
  for (size_t bit = 0; bit < std::size(kChangeSettings); ++bit) {
    if (mask & (1 << bit)) PutFlag(settings, kChangeSettings[bit], true);
  }
}

}  // namespace

int32_t CopySettingsToAddin(com::IDispatch* settings, addin::IConversionOptions* options) {
  if (settings == nullptr || options == nullptr) return last_error::Success;
  DropConformanceNotMeant(settings, *options);
  CopyFlags(settings, *options, kFirstFlags);
  PutSetting(settings, s::OutputPath, ReadOption(*options, o::OutputPath));
  CopyFlags(settings, *options, kFurtherFlags);
  CopyConformance(settings, *options);
  PutSetting(settings, s::PrinterCheckText, ReadOption(*options, o::PrinterCheckText));
  PutFlag(settings, 73, false);
  CopyPageRange(settings, *options);
  CopyFlags(settings, *options, kLastFlags);
  PutSetting(settings, s::EngineRoute, ReadOption(*options, o::EngineRoute) ? 1 : 0);
  const int32_t result = CopySecurity(settings, *options);
  CallMethod(settings, s::OptionsCopied);
  PutSetting(settings, s::PdfUA, ReadOption(*options, o::PdfUA));
  return result;
}

void CopySecuritySettingsToAddin(com::IDispatch* settings, addin::ISecurityOptions& security) {
  if (GetSetting(settings, s::Compatibility) < kLowestCompatibilityWith128) {
    WriteOption(security, so::KeyLengthSetter, kKeyLength40);
  }
  const int32_t keyLength = ReadOption(security, so::KeyLength);
  if (keyLength == kKeyLength40) PutSetting(settings, s::Security0x24, kKeyBytes40);
  if (keyLength == kKeyLength128) PutSetting(settings, s::Security0x24, kKeyBytes128);
  PutSetting(settings, s::OpenPasswordOn, ReadOption(security, so::OpenPasswordOn));
  PutSetting(settings, s::OpenPassword, ReadOption(security, so::OpenPassword));
  PutSetting(settings, s::PermissionsPasswordOn, ReadOption(security, so::PermissionsPasswordOn));
  PutSetting(settings, s::PermissionsPassword, ReadOption(security, so::PermissionsPassword));
  CopyPrinting(settings, security);
  CopyChanges(settings, security);
  PutFlag(settings, 34, ReadOption(security, so::Option23));
  PutFlag(settings, 35, ReadOption(security, so::Option21));
  PutFlag(settings, 59, ReadOption(security, so::Option25));
  PutFlag(settings, 75, ReadOption(security, so::Option29));
  PutFlag(settings, 82, ReadOption(security, so::Option31));
  PutText(settings, 83, ReadOption(security, so::Option33));
}

void ResetAddinSecuritySettings(com::IDispatch* settings) {
  PutSetting(settings, s::OpenPasswordOn, false);
  PutSetting(settings, s::OpenPassword, std::u16string());
  PutSetting(settings, s::PermissionsPasswordOn, false);
  PutSetting(settings, s::PermissionsPassword, std::u16string());
  for (com::DISPID id : {28, 29, 30, 31, 32, 33, 34, 35}) PutFlag(settings, id, true);
  for (com::DISPID id : {59, 75, 82}) PutFlag(settings, id, false);
  PutText(settings, 83, u"");
}

}  // namespace vlmx
