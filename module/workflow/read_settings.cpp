#include "module/workflow/read_settings.h"

#include <cwchar>

#include "module/include/conversion_context.h"
#include "module/include/request_access.h"
#include "module/include/request_globals.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/three_d_support.h"
#include "module/workflow/usage_event.h"
#include "platform/addin/settings.h"
#include "platform/com/safearray.h"

namespace vlmx {

namespace s = addin::settings;

namespace {

constexpr int32_t kMarkingThroughSelection = 2;
constexpr int32_t kMarkingPageRange1 = 1;
constexpr int32_t kMarkingPageRange3 = 3;
constexpr int32_t kPrinterRoad = 0;
constexpr int32_t kRichMediaSupport = 2;
constexpr int32_t kPdfXFirst = 7;
constexpr int32_t kPdfXLast = 8;
constexpr int32_t kSetting0x54Four = 4;

// A VARIANT_BOOL as the block keeps it: sign-extended, true is -1.
int32_t Flag(bool value) { return value ? -1 : 0; }

int32_t ReadFlag(com::IDispatch* object, addin::Setting<bool> setting) {
  return Flag(GetSetting(object, setting));
}

int32_t IndexedBookmarkOption(com::IDispatch* object, int32_t index) {
  return com::Dispatch(com::Ptr<com::IDispatch>(object)).Get<int32_t>(s::IndexedBookmarkOption.id, index);
}

bool ThroughSelectionOnPrinterRoad(com::IDispatch* object, const ConversionSettings& settings) {
  return settings.markingMode == kMarkingThroughSelection &&
         GetSetting(object, s::EngineRoute) == kPrinterRoad;
}

// Marking through Word's Selection excludes conformance, tagging, comments and the extras.
void ForceSelectionMarkingSettings(com::IDispatch* object) {
  PutSetting(object, s::Conformance, 0);
  PutSetting(object, s::Tagging, false);
  PutSetting(object, s::Comments, false);
  if (GetSetting(object, s::EngineRoute) == kPrinterRoad) PutSetting(object, s::Bookmarks, false);
  PutSetting(object, s::DetailedTagging, false);
  PutSetting(object, s::Setting0x8d, false);
}

void ReadLinkAndSecuritySettings(com::IDispatch* object, ConversionSettings& settings) {
  settings.linkView = GetSetting(object, s::LinkView);
  settings.linkBorderWidth = GetSetting(object, s::LinkBorderWidth);
  settings.linkBorderStyle = GetSetting(object, s::LinkBorderStyle);
  settings.linkHighlight = GetSetting(object, s::LinkHighlight);
  settings.linkColor = GetSetting(object, s::LinkColor);
  settings.tagging = ReadFlag(object, s::Tagging);
  settings.saveLinearized = ReadFlag(object, s::SaveLinearized);
  settings.saveMode = GetSetting(object, s::SaveMode);
  settings.security0x24 = GetSetting(object, s::Security0x24);
  settings.openPasswordOn = ReadFlag(object, s::OpenPasswordOn);
  settings.permissionsPasswordOn = ReadFlag(object, s::PermissionsPasswordOn);
  settings.permissionsPassword = com::Bstr(GetSetting(object, s::PermissionsPassword));
  settings.openPassword = com::Bstr(GetSetting(object, s::OpenPassword));
  settings.outputPath = com::Bstr(GetSetting(object, s::OutputPath));
  settings.security0x1c = ReadFlag(object, s::Security0x1c);
  settings.security0x1e = ReadFlag(object, s::Security0x1e);
  settings.security0x1f = ReadFlag(object, s::Security0x1f);
  settings.security0x20 = ReadFlag(object, s::Security0x20);
  settings.security0x1d = ReadFlag(object, s::Security0x1d);
  settings.security0x21 = ReadFlag(object, s::Security0x21);
  settings.security0x22 = ReadFlag(object, s::Security0x22);
  settings.security0x23 = ReadFlag(object, s::Security0x23);
  settings.setting0x07 = ReadFlag(object, s::OpenAfterConversion);
}

void ReadOptionObjects(com::IDispatch* object, ConversionSettings& settings) {
  com::Ptr<addin::IAddinCommentOptions> comments =
      CallForObject<addin::IAddinCommentOptions>(object, s::CommentOptions);
  if (g_pConversionContext != nullptr) g_pConversionContext->commentOptions = std::move(comments);
  settings.styleOptions = CallForObject<addin::IAddinStyleOptions>(object, s::StyleOptions);
}

void ReadDocumentSettings(com::IDispatch* object, ConversionSettings& settings) {
  settings.attachSource = ReadFlag(object, s::AttachSource);
  settings.comments = ReadFlag(object, s::Comments);
  settings.printerName = com::Bstr(GetSetting(object, s::PrinterName));
  settings.printerPort = com::Bstr(GetSetting(object, s::PrinterPort));
  settings.documentProperties = ReadFlag(object, s::DocumentProperties);
  settings.compatibility = GetSetting(object, s::Compatibility);
  settings.security0x3b = ReadFlag(object, s::Security0x3b);
  settings.reservedA = 0;
  settings.dialogRecord = ReadFlag(object, s::DialogRecord);
  settings.silent = ReadFlag(object, s::Silent);
  settings.progressFlag = ReadFlag(object, s::ProgressFlag);
  settings.setting0x62 = CallMethod<int32_t>(object, s::MediaSupport);
}

void ReadWordVersion(ConversionSettings& settings) {
  const com::Dispatch word(RequestContext().wordApp);
  settings.wordMajorVersion = ParseMajorVersion(word.Get<std::u16string>(u"Version"));
}

void ReadIndexedBookmarkOptions(com::IDispatch* object, ConversionSettings& settings) {
  if (ThroughSelectionOnPrinterRoad(object, settings)) {
    settings.bookmarkOptionIndexed0 = 0;
  } else {
    settings.bookmarkOptionIndexed0 =
        IndexedBookmarkOption(object, 0) != 0 || IndexedBookmarkOption(object, 1) != 0 ? 1 : 0;
  }
  settings.bookmarkPlacement = 0;
  if (GetSetting(object, s::Bookmarks)) {
    settings.bookmarkOptionIndexed3 = IndexedBookmarkOption(object, 3);
  } else {
    settings.bookmarkOptionIndexed0 = 0;
    settings.bookmarkOptionIndexed3 = 0;
  }
  settings.bookmarkOptionIndexed0Copy =
      ThroughSelectionOnPrinterRoad(object, settings) ? 0 : IndexedBookmarkOption(object, 0);
}

// A page range counts only as an array of at least two 32-bit page numbers.
bool ReadPageRangePair(const com::Variant& range, int32_t* first, int32_t* last) {
  if (range.Type() != (com::VT_ARRAY | com::VT_I4) || range.parray == nullptr) return false;
  if (com::SafeArrayGetDim(range.parray) != 1) return false;
  int32_t lower = 0;
  int32_t upper = -1;
  if (com::FAILED(com::SafeArrayGetLBound(range.parray, 1, &lower)) ||
      com::FAILED(com::SafeArrayGetUBound(range.parray, 1, &upper)) || upper - lower + 1 < 2) {
    return false;
  }
  int32_t index = lower;
  if (com::FAILED(com::SafeArrayGetElement(range.parray, &index, first))) return false;
  index = lower + 1;
  return com::SUCCEEDED(com::SafeArrayGetElement(range.parray, &index, last));
}

void ReadPageRange(com::IDispatch* object, ConversionSettings& settings) {
  settings.pageRange.Clear();
  CallMethod(object, s::GetPageRange, com::Ref(settings.pageRange));
  settings.pageRangeGiven =
      settings.pageRange.Type() == (com::VT_ARRAY | com::VT_I4) && settings.pageRange.parray != nullptr ? 1
                                                                                                        : 0;
  if (settings.markingMode != kMarkingPageRange1 && settings.markingMode != kMarkingPageRange3) {
    settings.firstPage = 1;
    settings.lastPage = -1;
    return;
  }
  int32_t first = 0;
  int32_t last = 0;
  if (ReadPageRangePair(settings.pageRange, &first, &last)) {
    settings.firstPage = first + 1;
    settings.lastPage = last + 1;
  } else {
    settings.firstPage = 1;
    settings.lastPage = -1;
  }
}

void ReadDependentSettings(com::IDispatch* object, ConversionSettings& settings) {
  settings.setting0x8d = ReadFlag(object, s::Setting0x8d);
  if (settings.tagging == 0) PutSetting(object, s::DetailedTagging, false);
  if (GetSetting(object, s::DynamicPdf)) PutSetting(object, s::DetailedTagging, false);
  settings.setting0x56 = ReadFlag(object, s::DetailedTagging);
  settings.pdfUA = ReadFlag(object, s::PdfUA);
  ReadPageRange(object, settings);
}

bool IsPdfX(int32_t conformance) { return conformance == kPdfXFirst || conformance == kPdfXLast; }

void ReadConformanceAndMedia(com::IDispatch* object, ConversionSettings& settings) {
  settings.conformance = GetSetting(object, s::Conformance);
  settings.pdfAConformance = settings.conformance >= 1 && settings.conformance <= 6 ? 1 : 0;
  const bool extrasAllowed = settings.markingMode != kMarkingThroughSelection &&
                             settings.pdfAConformance == 0 && !IsPdfX(settings.conformance);
  const int32_t media = CallMethod<int32_t>(g_spAddinSettings.Get(), s::MediaSupport);
  settings.richMediaSupported = media == kRichMediaSupport && extrasAllowed ? 1 : 0;
  settings.threeDSupported = Is3DSupportInstalled() != 0 && extrasAllowed ? 1 : 0;
}

// PDF/X allows no links, bookmarks or comments.
void ForcePdfXSettings(com::IDispatch* object, ConversionSettings& settings) {
  for (addin::Setting<bool> setting : {s::Comments, s::BookmarkOptionB, s::BookmarkOptionC,
                                       s::BookmarkOptionA, s::FootnoteLinks, s::Setting0x49}) {
    PutSetting(object, setting, false);
  }
  settings.comments = 0;
  settings.bookmarkOptionB = 0;
  settings.bookmarkOptionC = 0;
  settings.bookmarkOptionA = 0;
  settings.footnoteLinks = 0;
}

void ResetWorkingFields(com::IDispatch* object, ConversionSettings& settings) {
  settings.setting0x54IsFour = GetSetting(object, s::Setting0x54) == kSetting0x54Four ? 1 : 0;
  settings.optionsFlag85 = 0;
  settings.driverWord2 = 0;
  settings.reservedB = 0;
  settings.stateWord1 = 1;
  settings.stateWord2 = 0;
  if (IsPdfX(settings.conformance)) ForcePdfXSettings(object, settings);
}

bool PasswordRequested(com::IDispatch* object) {
  const bool open = GetSetting(object, s::OpenPasswordOn) && !GetSetting(object, s::OpenPassword).empty();
  const bool permissions =
      GetSetting(object, s::PermissionsPasswordOn) && !GetSetting(object, s::PermissionsPassword).empty();
  return open || permissions;
}

void StartUsageEvents(com::IDispatch* object, ConversionSettings& settings) {
  settings.collectUsageEvents = GetSetting(object, s::UsageEvents) ? 1 : 0;
  if (settings.collectUsageEvents == 0 || g_pConversionContext == nullptr) return;
  if (!g_pConversionContext->usageEvent) g_pConversionContext->usageEvent = std::make_unique<CUsageEvent>();
  g_pConversionContext->usageEvent->StartTimer();
}

}  // namespace

int32_t ParseMajorVersion(std::u16string_view version) {
  const size_t dot = version.find(u'.');
  if (dot == std::u16string_view::npos) return 0;
  int32_t major = 0;
  for (char16_t c : version.substr(0, dot)) {
    if (c < u'0' || c > u'9') break;
    major = major * 10 + (c - u'0');
  }
  return major;
}

void ReadSettingsFromAddin(ConversionSettings& settings, com::IUnknown* settingsObject) {
  const com::Ptr<addin::IAddinSettings> object =
      com::Ptr<com::IUnknown>(settingsObject).TryAs<addin::IAddinSettings>();
  if (!object) throw com::Error(com::E_POINTER, "no add-in settings object");
  com::IDispatch* raw = object.Get();

  settings.markingMode = GetSetting(raw, s::MarkingMode);
  if (settings.markingMode == kMarkingThroughSelection) ForceSelectionMarkingSettings(raw);

  settings.bookmarkOptionA = ReadFlag(raw, s::BookmarkOptionA);
  settings.bookmarkOptionB = ReadFlag(raw, s::BookmarkOptionB);
  settings.bookmarkOptionC = ReadFlag(raw, s::BookmarkOptionC);
  settings.footnoteLinks = ReadFlag(raw, s::FootnoteLinks);
  settings.structurePassSwitch = 1;
  settings.headerFooterPresent = 0;
  settings.markerTextTyped = 0;
  settings.driverWord = 0;
  ReadLinkAndSecuritySettings(raw, settings);
  ReadOptionObjects(raw, settings);
  ReadDocumentSettings(raw, settings);
  ReadWordVersion(settings);
  ReadIndexedBookmarkOptions(raw, settings);
  ReadDependentSettings(raw, settings);
  ReadConformanceAndMedia(raw, settings);
  ResetWorkingFields(raw, settings);
  settings.securityRequested = PasswordRequested(raw) ? 1 : 0;
  StartUsageEvents(raw, settings);
}

}  // namespace vlmx
