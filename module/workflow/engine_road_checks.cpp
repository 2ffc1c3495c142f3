// The driver's checks after the output path is known: FIPS mode, the selection's pages, the
// reasons against a dynamic view and the selection's inline-shape links.
#include "module/include/conversion_context.h"
#include "module/include/last_error.h"
#include "module/include/request_access.h"
#include "module/include/request_globals.h"
#include "module/workflow/addin_messages.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/driver_questions.h"
#include "module/workflow/step_log.h"
#include "platform/addin/message_box.h"
#include "platform/win/registry.h"

namespace vlmx {

namespace s = addin::settings;
namespace mb = addin::message_box;
namespace ids = addin::strings;
namespace reason = dynamic_view_failure;

namespace {

constexpr char16_t kGeneralKey[] = u"Software\\Orvel\\Orvel Pendrix\\QX\\ZTGeneral";
constexpr int32_t kNoProtection = -1;
constexpr int32_t kActiveEndPageNumber = 3;
constexpr int32_t kFirstWordWithEngine = 12;
constexpr int32_t kVerticalOrientations[] = {1, 5};
constexpr int32_t kMixedReadingOrder = 9999999;
constexpr int32_t kRightToLeft = 0;

com::IDispatch* Settings() { return g_spAddinSettings.Get(); }
bool Silent() { return GetSetting(Settings(), s::Silent); }
com::Dispatch Document() { return com::Dispatch(g_spActiveDocument); }

int32_t CountOf(const com::Dispatch& object, std::u16string_view collection) {
  return com::Dispatch(object.Get<com::Ptr<com::IDispatch>>(collection)).Get<int32_t>(u"Count");
}

bool IsFipsModeOn() {
  win::HKEY key = nullptr;
  if (win::RegOpenKeyExW(win::HKEY_CURRENT_USER, kGeneralKey, win::KEY_QUERY_VALUE, &key) != 0) return false;
  win::DWORD value = 0;
  win::DWORD size = sizeof value;
  win::DWORD type = 0;
  const win::LSTATUS status = win::RegQueryValueExW(key, u"bFIPSMode", &type, &value, &size);
  win::RegCloseKey(key);
  return status == 0 && type == win::REG_DWORD && value != 0;
}

void LogReason(std::u16string_view name) {
  LogStepLine(Document().Get<std::u16string>(u"Name"));
  LogStepLine(u"VBA::CreatePDFFile:DynamicPDFCreationFailureReason->" + std::u16string(name));
}

// False when the user declined to go on without note links.
bool RecordEditingRestriction() {
  CConversionContext& context = RequestContext();
  const com::Dispatch document = Document();
  if (document.Get<int32_t>(u"ProtectionType") == kNoProtection && !g_bPasswordXmlDocument) return true;
  context.settings.structurePassSwitch = 0;
  LogStepLine(u"VBA::CreatePDFFile:DynamicPDFCreationFailureReason->Editing Restricted");
  context.SetDynamicViewFailure(reason::EditingRestricted);
  const bool hasNotes = CountOf(document, u"Endnotes") != 0 || CountOf(document, u"Footnotes") != 0;
  if (!GetSetting(Settings(), s::FootnoteLinks) || !hasNotes) return true;
  if (!Silent() && ShowAddinMessage(0, ids::ProtectedWithNotes, mb::YesNo | mb::IconWarning) != mb::IdYes) {
    g_nLastError = last_error::Protected;
    return false;
  }
  context.settings.footnoteLinks = 0;
  return true;
}

void RecordComments() {
  if (CountOf(Document(), u"Comments") == 0 || GetSetting(Settings(), s::Comments)) return;
  LogReason(u"Comments");
  RequestContext().SetDynamicViewFailure(reason::Comments);
}

void RecordVerticalText() {
  if (RequestContext().dynamicViewFailed) return;
  const com::Dispatch range(
      Document().Call<com::Ptr<com::IDispatch>>(u"Range", com::kOmitted, com::kOmitted));
  const int32_t orientation = range.Get<int32_t>(u"Orientation");
  if (std::find(std::begin(kVerticalOrientations), std::end(kVerticalOrientations), orientation) ==
      std::end(kVerticalOrientations)) {
    return;
  }
  LogReason(u"VerticalText");
  RequestContext().SetDynamicViewFailure(reason::VerticalText);
}

void RecordRightToLeft() {
  if (RequestContext().dynamicViewFailed) return;
  const com::Dispatch paragraphs(Document().Get<com::Ptr<com::IDispatch>>(u"Paragraphs"));
  int32_t order = paragraphs.Get<int32_t>(u"ReadingOrder");
  if (order == kMixedReadingOrder) {
    order = com::Dispatch(paragraphs.Get<com::Ptr<com::IDispatch>>(u"First")).Get<int32_t>(u"ReadingOrder");
  }
  if (order != kRightToLeft) return;
  LogReason(u"RTLReadingOrder");
  RequestContext().SetDynamicViewFailure(reason::RightToLeft);
}

void RemoveShapeLinks(const com::Dispatch& selection) {
  const com::Dispatch shapes(selection.Get<com::Ptr<com::IDispatch>>(u"InlineShapes"));
  const int32_t count = shapes.Get<int32_t>(u"Count");
  for (int32_t i = 1; i <= count; ++i) {
    const com::Dispatch range(com::Dispatch(shapes.Call<com::Ptr<com::IDispatch>>(u"Item", i))
                                  .Get<com::Ptr<com::IDispatch>>(u"Range"));
    const com::Dispatch links(range.Get<com::Ptr<com::IDispatch>>(u"Hyperlinks"));
    for (int32_t n = links.Get<int32_t>(u"Count"); n > 0; --n) {
      com::Dispatch(links.Call<com::Ptr<com::IDispatch>>(u"Item", 1)).Call(u"Delete");
    }
  }
}

}  // namespace

bool PassesFipsCheck() {
  if (RequestContext().settings.securityRequested == 0 || !IsFipsModeOn()) return true;
  if (!Silent()) {
    const bool oldWord = RequestContext().settings.wordMajorVersion < kFirstWordWithEngine;
    ShowAddinMessage(0, oldWord ? ids::FipsModeOldWord : ids::FipsMode, mb::Ok | mb::IconWarning);
  }
  g_bStopConversion = true;
  g_nLastError = last_error::Failure;
  return false;
}

void RecordSelectionPages() {
  CConversionContext& context = RequestContext();
  const com::Dispatch window(Document().Get<com::Ptr<com::IDispatch>>(u"ActiveWindow"));
  const com::Dispatch selection(window.Get<com::Ptr<com::IDispatch>>(u"Selection"));
  context.selectionStart = selection.Get<int32_t>(u"Start");
  context.selectionEnd = selection.Get<int32_t>(u"End");
  context.selectionLastPage = selection.Get<int32_t>(u"Information", kActiveEndPageNumber);
  selection.Call(u"Collapse");
  context.selectionFirstPage = selection.Get<int32_t>(u"Information", kActiveEndPageNumber);
  selection.Put(u"Start", context.selectionStart);
  selection.Put(u"End", context.selectionEnd);
}

bool RecordDynamicViewReasons() {
  if (!RecordEditingRestriction()) return false;
  RecordComments();
  RecordVerticalText();
  RecordRightToLeft();
  return true;
}

bool CheckSelection() {
  LogStepLine(u"VBA::CreatePDFFile:Checking Documents sub doc's.");
  try {
    const com::Dispatch window(Document().Get<com::Ptr<com::IDispatch>>(u"ActiveWindow"));
    RemoveShapeLinks(com::Dispatch(window.Get<com::Ptr<com::IDispatch>>(u"Selection")));
    return true;
  } catch (const com::Error&) {
    LogStepLine(u"VBA::CreatePDFFile:Exception Received While Checking Documents sub doc's.");
  }
  ShowAddinMessage(0, ids::TemporaryFileFailed, mb::Ok);
  LogStepLine(u"VBA::CreatePDFFile:An error occured while creating a temporary file.");
  return false;
}

}  // namespace vlmx
