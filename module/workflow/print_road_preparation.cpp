#include "module/workflow/print_road_preparation.h"

#include <string>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/last_error.h"
#include "module/include/present_story.h"
#include "module/include/request_globals.h"
#include "module/workflow/addin_messages.h"
#include "module/workflow/addin_objects.h"
#include "module/workflow/app_language.h"
#include "module/workflow/conformance_names.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/file_paths.h"
#include "module/workflow/read_settings.h"
#include "module/workflow/saved_word_settings.h"
#include "module/workflow/step_log.h"
#include "module/workflow/three_d_support.h"
#include "platform/addin/message_box.h"
#include "platform/win/files.h"
#include "platform/word/document.h"
#include "platform/word/range.h"

namespace vlmx {

namespace s = addin::settings;
namespace ids = addin::strings;
namespace mb = addin::message_box;

namespace {

constexpr int32_t kNoProtection = -1;  // wdNoProtection
constexpr int32_t kMasterView = 5;     // wdMasterView
constexpr int32_t kFirstWordWithMasterView = 12;
constexpr int32_t kFirstWordWithReadOnlySubdocuments = 10;
constexpr int32_t kFirstWordWithoutOldRevisionTexts = 10;

/// A text with its first two "%s" replaced by `first` and `second`.
std::u16string FormatTwoNames(std::u16string text, const std::u16string& first,
                              const std::u16string& second) {
  for (const std::u16string* name : {&first, &second}) {
    const size_t at = text.find(u"%s");
    if (at == std::u16string::npos) break;
    text.replace(at, 2, *name);
  }
  return text;
}

com::Dispatch Document() { return com::Dispatch(g_spActiveDocument); }

com::Dispatch Child(const com::Dispatch& object, std::u16string_view name) {
  com::Ptr<com::IDispatch> child = object.Get<com::Ptr<com::IDispatch>>(name);
  if (!child) throw com::Error(com::E_POINTER, "Word gave no object");
  return com::Dispatch(child);
}

bool Silent() { return GetSetting(g_spAddinSettings.Get(), s::Silent); }

/// A Yes/No question of the print road; a silent add-in takes Yes.
bool AnswersYes(const std::u16string& text, uint32_t type) {
  if (Silent()) return true;
  const std::u16string caption = GetAddinString(g_spAddinStrings.Get(), ids::Caption);
  return ShowAddinMessageBox(0, text, caption, type) == mb::IdYes;
}

/// The text of a question about giving up tagging: for an accessible PDF/A level, the level's
/// text naming the level asked for and the one that will be made.
std::u16string TaggingQuestionText(int32_t conformance, ids::StringId levelText, ids::StringId plainText) {
  if (LoweredConformance(conformance) == conformance)
    return GetAddinString(g_spAddinStrings.Get(), plainText);
  const std::u16string name = ConformanceNameFromCode(conformance);
  return FormatTwoNames(GetAddinString(g_spAddinStrings.Get(), levelText), name + u"a", name + u"b");
}

void PutOff(std::initializer_list<addin::Setting<bool>> settings) {
  for (const addin::Setting<bool> setting : settings) PutSetting(g_spAddinSettings.Get(), setting, false);
}

// The untagged file must not claim the accessible level: the add-in's setting is lowered with
// the context's copy, as the next request reads the settings again.
void LowerConformance(CConversionContext& context) {
  const int32_t lowered = LoweredConformance(context.settings.conformance);
  if (lowered == context.settings.conformance) return;
  context.settings.conformance = lowered;
  PutSetting(g_spAddinSettings.Get(), s::Conformance, lowered);
}

void SwitchOffForProtection(CConversionContext& context) {
  PutOff({s::Tagging, s::Bookmarks, s::BookmarkOptionC, s::BookmarkOptionA, s::BookmarkOptionB,
          s::FootnoteLinks, s::Setting0x49});
  ConversionSettings& settings = context.settings;
  settings.tagging = settings.bookmarkOptionA = settings.bookmarkOptionB = settings.bookmarkOptionC = 0;
  settings.footnoteLinks = settings.comments = 0;
  settings.bookmarkOptionIndexed0 = settings.bookmarkOptionIndexed3 = 0;
  settings.threeDSupported = 0;
  g_bTaggingRequested = false;
  LowerConformance(context);
}

void SwitchOffForRevisions(CConversionContext& context) {
  PutOff({s::Tagging});
  context.settings.tagging = 0;
  context.settings.setting0x56 = 0;
  g_bTaggingRequested = false;
  LowerConformance(context);
}

void SwitchOffForTwoPagesOnOne(CConversionContext& context) {
  PutOff(
      {s::Tagging, s::Bookmarks, s::BookmarkOptionC, s::BookmarkOptionA, s::BookmarkOptionB, s::Setting0x49});
  ConversionSettings& settings = context.settings;
  settings.tagging = settings.bookmarkOptionA = settings.bookmarkOptionB = settings.bookmarkOptionC = 0;
  settings.comments = 0;
  g_bTaggingRequested = false;
  LowerConformance(context);
}

void SettleProtection(CConversionContext& context) {
  if (Document().Get<int32_t>(u"ProtectionType") == kNoProtection && !g_bPasswordXmlDocument) return;
  LogStepLine(u"VBA::CreatePDFFile:Document Has Protected.");
  const std::u16string text =
      TaggingQuestionText(context.settings.conformance, ids::ProtectedDocumentLevel, ids::ProtectedDocument);
  if (!AnswersYes(text, mb::YesNo | mb::IconWarning)) {
    LogStepLine(u"VBA::CreatePDFFile:Error while converting Password Protected Document file to PDF.");
    g_nLastError = last_error::Protected;
    g_bStopConversion = true;
    return;
  }
  SwitchOffForProtection(context);
}

/// Clears the read-only mark of a file and remembers it; a failure leaves the file alone.
void ClearReadOnlyMark(const std::u16string& path) {
  const win::DWORD attributes = win::GetFileAttributesW(path);
  if (attributes == win::INVALID_FILE_ATTRIBUTES || (attributes & win::FILE_ATTRIBUTE_READONLY) == 0) return;
  if (win::SetFileAttributesW(path, win::FILE_ATTRIBUTE_NORMAL)) g_vecReadOnlyClearedFiles.emplace_back(path);
}

void ReloadDocument() {
  com::Dispatch document = Document();
  const std::u16string fullName = document.Get<std::u16string>(u"FullName");
  document.Put(u"Saved", true);
  document.Call(u"Reload");
  const com::Dispatch documents = Child(com::Dispatch(g_spWordApp), u"Documents");
  g_spActiveDocument = documents.Get<com::Ptr<com::IDispatch>>(u"Item", fullName);
  if (g_pConversionContext != nullptr) g_pConversionContext->wordDocument = g_spActiveDocument;
}

void ClearReadOnlySubdocuments(const com::Dispatch& subdocuments) {
  const int32_t count = subdocuments.Get<int32_t>(u"Count");
  for (int32_t i = 1; i <= count; ++i) {
    const com::Dispatch subdocument(subdocuments.Call<com::Ptr<com::IDispatch>>(u"Item", i));
    ClearReadOnlyMark(subdocument.Get<std::u16string>(u"Name"));
  }
}

void AskToExpand(const CConversionContext& context, com::Dispatch& subdocuments) {
  LogStepLine(
      u"VBA::CreatePDFFile:Document Contains at least 1 Subdocuments and Subdocuments is not expanded.");
  if (context.settings.wordMajorVersion >= kFirstWordWithReadOnlySubdocuments)
    ClearReadOnlySubdocuments(subdocuments);
  if (Silent()) return;
  const std::u16string caption = GetAddinString(g_spAddinStrings.Get(), ids::Caption);
  const std::u16string text = GetAddinString(g_spAddinStrings.Get(), ids::SubdocumentsCollapsed);
  if (ShowAddinMessageBox(0, text, caption, mb::YesNo) != mb::IdYes) {
    LogStepLine(u"VBA::CreatePDFFile:SubDocuments are Not expanded.");
    g_bStopConversion = true;
    return;
  }
  LogStepLine(u"VBA::CreatePDFFile:SubDocuments are expanded.");
  if (context.settings.wordMajorVersion >= kFirstWordWithMasterView) {
    const com::Dispatch window = Child(Document(), u"ActiveWindow");
    Child(window, u"View").Put(u"Type", kMasterView);
  }
  subdocuments.Put(u"Expanded", true);
}

void SettleSubdocuments(const CConversionContext& context) {
  if (Child(Document(), u"Subdocuments").Get<int32_t>(u"Count") <= 0) return;
  LogStepLine(u"VBA::CreatePDFFile:Document Contains at least 1 Subdocuments.");
  if (Document().Get<bool>(u"ReadOnly")) ClearReadOnlyMark(Document().Get<std::u16string>(u"FullName"));
  if (!g_vecReadOnlyClearedFiles.empty() || Is3DSupportInstalled() != 0) ReloadDocument();
  com::Dispatch subdocuments = Child(Document(), u"Subdocuments");
  if (!subdocuments.Get<bool>(u"Expanded")) AskToExpand(context, subdocuments);
}

bool PrintsRevisions() {
  try {
    return Document().Get<bool>(u"PrintRevisions");
  } catch (const com::Error&) {
    return true;
  }
}

/// The revisions of the first section's primary header; none when the document has no such
/// header.
int32_t HeaderRevisionCount() {
  return SwallowOr(ErrorKinds::Com, "CreatePDFFile header revisions", 0, [] {
    const word::Document document(g_spActiveDocument);
    const std::optional<word::Range> header = PresentStory(
        document.StoryRanges(), word::WdStoryType::PrimaryHeader, "CreatePDFFile header revisions");
    return header ? Child(*header, u"Revisions").Get<int32_t>(u"Count") : 0;
  });
}

bool HasRevisions() {
  return HeaderRevisionCount() > 0 || Child(Document(), u"Revisions").Get<int32_t>(u"Count") > 0;
}

/// The log line and the two texts of the revisions question, by Word's version.
struct RevisionQuestion {
  const char16_t* logLine;
  ids::StringId levelText;
  ids::StringId plainText;
};

RevisionQuestion RevisionQuestionFor(int32_t wordVersion) {
  if (wordVersion >= kFirstWordWithMasterView)
    return {u"VBA::CreatePDFFile:When Pendrix Version is >= 12.", ids::RevisionsModernLevel,
            ids::RevisionsModern};
  if (wordVersion >= kFirstWordWithoutOldRevisionTexts)
    return {u"VBA::CreatePDFFile:When Pendrix Version is >= 10 but < 12.", ids::RevisionsMiddleLevel,
            ids::RevisionsMiddle};
  return {u"VBA::CreatePDFFile:When Pendrix Version is < 10.", ids::RevisionsOldLevel, ids::RevisionsOld};
}

void SettleRevisions(CConversionContext& context) {
  if (!g_bTaggingRequested || !PrintsRevisions() || !HasRevisions()) return;
  if (Silent()) return SwitchOffForRevisions(context);
  const com::Dispatch word(g_spWordApp);
  const RevisionQuestion question =
      RevisionQuestionFor(ParseMajorVersion(word.Get<std::u16string>(u"Version")));
  LogStepLine(question.logLine);
  if (AnswersYes(TaggingQuestionText(context.settings.conformance, question.levelText, question.plainText),
                 mb::YesNo)) {
    return SwitchOffForRevisions(context);
  }
  g_bStopConversion = true;
  g_nLastError = last_error::Cancelled;
}

void SettleTwoPagesOnOne(CConversionContext& context) {
  if (!g_bTaggingRequested || !Child(Document(), u"PageSetup").Get<bool>(u"TwoPagesOnOne")) return;
  const bool old = context.settings.wordMajorVersion < kFirstWordWithMasterView;
  const std::u16string text = TaggingQuestionText(context.settings.conformance,
                                                  old ? ids::TwoPagesOnOneOldLevel : ids::TwoPagesOnOneLevel,
                                                  old ? ids::TwoPagesOnOneOld : ids::TwoPagesOnOne);
  if (AnswersYes(text, mb::YesNo)) return SwitchOffForTwoPagesOnOne(context);
  g_bStopConversion = true;
}

bool SubdocumentsStayCollapsed() {
  const com::Dispatch subdocuments = Child(Document(), u"Subdocuments");
  return subdocuments.Get<int32_t>(u"Count") > 0 && !subdocuments.Get<bool>(u"Expanded");
}

bool AddinObjectsReady() {
  if (g_bVellumixDllReady) return true;
  LogStepLine(
      u"VBA::CreatePDFFile:Initialization of Vellumix DLL is Failed and Retry Initialization of Vellumix "
      u"DLL.");
  g_bVellumixDllReady = InitializeVellumixDLL();
  if (g_bVellumixDllReady) return true;
  LogStepLine(u"VBA::CreatePDFFile:Initialization of VellumixDLL failed and start Installer in repair mode.");
  RepairAddinInstallation();
  return false;
}

// Revisions may have been accepted or rejected by the state save: a No keeps the file as the
// user left it.
void SaveChangedDocument() {
  if (!g_SavedWordSettings.documentModified || !g_bTaggingRequested) return;
  if (!Silent()) {
    const std::u16string caption = GetAddinString(g_spAddinStrings.Get(), ids::Caption);
    const std::u16string text = GetAddinString(g_spAddinStrings.Get(), ids::SaveChangedDocument);
    if (ShowAddinMessageBox(0, text, caption, mb::YesNo | mb::IconWarning) != mb::IdYes) return;
  }
  com::Dispatch document = Document();
  document.Call(u"Save");
  g_SavedWordSettings.documentModified = !document.Get<bool>(u"Saved");
}

}  // namespace

int32_t LoweredConformance(int32_t code) {
  switch (code) {
    case 1:
    case 3:
    case 5:
      return code + 1;
    default:
      return code;
  }
}

bool PreparePrintRoad(CConversionContext& context) {
  SaveDocumentState();
  SettleProtection(context);
  SettleSubdocuments(context);
  SettleRevisions(context);
  SettleTwoPagesOnOne(context);
  if (SubdocumentsStayCollapsed()) g_bStopConversion = true;
  if (!AddinObjectsReady()) return false;
  if (g_bStopConversion) {
    LogStepLine(u"VBA::CreatePDFFile.Error while converting from Doc to PDF file.");
    return false;
  }
  SaveChangedDocument();
  return true;
}

}  // namespace vlmx
