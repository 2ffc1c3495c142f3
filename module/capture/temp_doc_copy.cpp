/*
 * Makes a .doc copy of the open document in the temporary folder, by plain file copy or through
 * Word's SaveAs, and has the binary patcher colour it. CheckTempDocCopy drives the steps: choose a
 * name, copy, patch, then compare the colour the patcher ended on with Word's paragraph count. The
 * settings' tempCopyPath is the shared result, set before the copy is made and emptied by
 * KeepNoCopy when a check fails. The SaveAs route closes the document it worked on, so it also
 * replaces the document held by the context, the request and g_spActiveDocument.
 */
#include "module/capture/temp_doc_copy.h"

#include <array>
#include <optional>
#include <string>

#include "module/capture/doc_binary_patcher.h"
#include "module/capture/doc_patch_error.h"
#include "module/capture/doc_patch_options.h"
#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/request_access.h"
#include "module/include/request_globals.h"
#include "module/marking/color_ids.h"
#include "module/marking/doc_prep_context.h"
#include "module/workflow/macro_policy.h"
#include "module/workflow/progress_report.h"
#include "platform/com/dispatch_client.h"
#include "platform/com/storage/storage_interfaces.h"
#include "platform/win/files.h"
#include "platform/win/temp_folder.h"

namespace vlmx {

int32_t g_nSavedViewType = 0;

namespace {

constexpr char16_t kCellMark[] = u"\u0007";
constexpr char16_t kFormFeed[] = u"\u000C";
constexpr int32_t kPrintLayout = 3;   // wdPrintView
constexpr int32_t kStoryUnit = 6;     // wdStory
constexpr int32_t kWord97Format = 0;  // wdFormatDocument
constexpr int32_t kWordXmlFormat = 12;
constexpr int32_t kWord2007Format = 6;
constexpr int32_t kWordXmlTemplateFormat = 8;
constexpr int32_t kDoNotSave = 0;
constexpr int32_t kFirstWordWithFormFeedSearch = 12;
constexpr uint8_t kColourStep = 4;

/// The first colour of each story 0-7 and the last one allowed, as the element tables divide
/// them (ids 1-2500 main text, 3001-3500 footnotes, 4001-4002 headers, 3501-4000 endnotes,
/// 2501-3000 text boxes; stories 3, 4 and 7 are never coloured).
constexpr std::array<uint32_t, 8> kStoryFirstColours = {
    PackColor(3, 0, 0), PackColor(43, 183, 0),  PackColor(143, 243, 0), PackColor(0, 0, 0),
    PackColor(0, 0, 0), PackColor(223, 211, 0), PackColor(123, 151, 0), PackColor(0, 0, 0)};
constexpr std::array<uint32_t, 8> kStoryLastColours = {
    PackColor(119, 151, 0), PackColor(219, 211, 0), PackColor(147, 243, 0), PackColor(4, 0, 0),
    PackColor(0, 0, 0),     PackColor(139, 243, 0), PackColor(39, 183, 0),  PackColor(0, 0, 0)};

// A null object becomes a com::Error here, so chained calls need no null tests of their own.
com::Dispatch Child(const com::Dispatch& object, std::u16string_view name) {
  com::Ptr<com::IDispatch> child = object.Get<com::Ptr<com::IDispatch>>(name);
  if (!child) throw com::Error(com::E_POINTER, "Word gave no object");
  return com::Dispatch(child);
}

com::Dispatch Word() { return com::Dispatch(RequestContext().wordApp); }

bool PrintsHiddenText() { return Child(Word(), u"Options").Get<bool>(u"PrintHiddenText"); }

/// A fresh name "<temp>\Pnd<n>.doc"; nothing when the temporary folder gives none.
std::optional<std::u16string> TemporaryCopyPath() {
  std::u16string name;
  // With 0 as its number, Windows picks a unique name and also creates an empty file under it.
  // That file is deleted because the copy takes only its stem: "Pnd1A.tmp" becomes "Pnd1A.doc".
  if (win::GetTempFileNameW(win::GetTempPathW(), u"Pnd", 0, &name) == 0) return std::nullopt;
  win::DeleteFileW(name);
  const size_t dot = name.rfind(u'.');
  return (dot == std::u16string::npos ? name : name.substr(0, dot)) + u".doc";
}

/// Whether the active window's text holds a manual page or section break; false when Word
/// cannot say.
bool HasFormFeed(const com::Dispatch& document) {
  return SwallowOr(ErrorKinds::Com, "CheckTempDocCopy find", false, [&] {
    const com::Dispatch selection = Child(Child(document, u"ActiveWindow"), u"Selection");
    // Find on a selection starts where the selection stands, so it goes to the start of the story
    // first.
    selection.Call(u"HomeKey", kStoryUnit);
    const com::Dispatch find = Child(selection, u"Find");
    find.Call(u"Execute", std::u16string(kFormFeed));
    return find.Get<bool>(u"Found");
  });
}

void Report(const CConversionContext& request) {
  ReportProgressToAddin(1, 0.0f, u"", request.progressSink.Get(), request.settings.progressFlag != 0,
                        request.resetProgress);
}

com::Dispatch OpenDocument(const std::u16string& fullName, bool readOnly) {
  const com::Dispatch documents = Child(Word(), u"Documents");
  if (!readOnly) return com::Dispatch(documents.Call<com::Ptr<com::IDispatch>>(u"Open", fullName));
  // Open takes its arguments by position; the omitted one holds the place before ReadOnly.
  return com::Dispatch(documents.Call<com::Ptr<com::IDispatch>>(u"Open", fullName, com::kOmitted, true));
}

/// Opens the user's document again after its copy was saved; a write-protected one read-only.
com::Dispatch ReopenUserDocument(const std::u16string& fullName) {
  const bool writeProtected = g_bDocumentReadOnly;
  com::Dispatch document = OpenDocument(fullName, writeProtected);
  if (!writeProtected) return document;
  // Word may hand back a writable document in spite of the request, so its state is read and the
  // open repeated if need be.
  if (!document.Get<bool>(u"ReadOnly")) document = OpenDocument(fullName, true);
  document.Put(u"WritePassword", std::u16string());
  // Set after the password is cleared, so that this change does not leave the document counted as
  // unsaved.
  document.Put(u"Saved", true);
  return document;
}

/// The copy's document is closed and the user's document opened again in its place.
void CloseCopyAndReopen(DocPrepContext& context, const com::Dispatch& copy, const std::u16string& fullName,
                        bool& formFeed) {
  CConversionContext& request = RequestContext();
  // With no document open there is nothing to search, close or replace, and formFeed keeps its
  // value.
  if (Child(Word(), u"Documents").Get<int32_t>(u"Count") <= 0) return;
  // The search needs the copy's window, so it has to run before the Close below.
  if (request.settings.wordMajorVersion >= kFirstWordWithFormFeedSearch) formFeed = HasFormFeed(copy);
  copy.Call(u"Save");
  copy.Put(u"Saved", true);
  copy.Call(u"Close", kDoNotSave);
  Report(request);
  Swallow(ErrorKinds::Com, "CheckTempDocCopy reopen", [&] {
    const ScopedMacrosDisabled macros(IsDisableMacroSet());
    const com::Dispatch document = ReopenUserDocument(fullName);
    // The document the context held was closed above. All three holders move together, and only
    // once the reopen has succeeded, so that later steps work on one and the same document.
    context.document = document.Object();
    Report(request);
    request.wordDocument = document.Object();
    g_spActiveDocument = document.Object();
    document.Call(u"Repaginate");
    Report(request);
    const com::Dispatch subdocuments = Child(document, u"Subdocuments");
    // A master document opens with its subdocuments collapsed to links; expanding them brings
    // their text back into the document.
    if (subdocuments.Get<int32_t>(u"Count") != 0) subdocuments.Put(u"Expanded", true);
  });
}

/// Word saves the copy as a Word 97-2003 document; false when Word refuses.
bool SaveCopyThroughWord(DocPrepContext& context, const std::u16string& path, const std::u16string& fullName,
                         bool& formFeed) {
  // SaveAs turns the open document itself into the copy: this object stands for the user's file
  // before the call and for the temporary file after it. That is why the user's file has to be
  // opened again by name.
  const com::Dispatch copy(context.document);
  if (g_bDocumentReadOnly)
    Swallow(ErrorKinds::Com, "CheckTempDocCopy password",
            [&] { copy.Put(u"WritePassword", std::u16string()); });
  const bool saved = Swallow(ErrorKinds::Com, "CheckTempDocCopy SaveAs", [&] {
    // The last argument keeps the temporary file out of Word's list of recent files.
    copy.Call(u"SaveAs", path, kWord97Format, com::kOmitted, com::kOmitted, false);
  });
  if (!saved) return false;
  CloseCopyAndReopen(context, copy, fullName, formFeed);
  return true;
}

bool UsesSaveAs(const DocPrepContext& context, bool mode, int32_t format) {
  const CConversionContext& request = RequestContext();
  // In print layout `mode` decides; in any other view the cross-reference flag decides and `mode`
  // has no effect. A saved master document or one of the two formats below forces SaveAs in either
  // case.
  const bool saveAs =
      (IsSavedViewPrintView() ? mode : context.hasMultiParagraphXRef) || request.masterDocSaved != 0;
  return saveAs || format == kWord2007Format || format == kWordXmlTemplateFormat;
}

DocPatchOptions PatchOptions() {
  DocPatchOptions options;
  options.step = kColourStep;
  options.printHidden = PrintsHiddenText() ? 1 : 0;
  // These pointers refer to arrays at namespace scope, so they stay valid after the options are
  // returned.
  options.colours = kStoryFirstColours.data();
  options.limits = kStoryLastColours.data();
  options.deletedSel = RequestContext().revisionViewFinal == 1 ? 1 : 0;
  return options;
}

// The result of the deletion is ignored, so this also serves when no file was ever written at
// `path`.
void KeepNoCopy(const std::u16string& path) {
  RequestContext().settings.tempCopyPath = com::Bstr(u"");
  win::DeleteFileW(path);
}

/// Colours the copy; true when it holds as many main-text paragraphs as Word counts.
bool PatchMatches(const DocPrepContext& context, const std::u16string& path) {
  CDocBinaryPatcher patcher;
  patcher.Run(path, PatchOptions());
  return !MainStoryColorMismatch(context, patcher.GetMainStoryColor());
}

/// A patcher message asks for the second mode; every other failure ends the check.
bool PatchCopy(const DocPrepContext& context, const std::u16string& path) {
  CConversionContext& request = RequestContext();
  try {
    // CopyFileW carries the source's attributes over, so a read-only document gives a copy that
    // can be neither patched nor deleted. The invalid value has all its bits set and would pass
    // the read-only test, hence the check for it first.
    if (const win::DWORD attributes = win::GetFileAttributesW(path);
        attributes != win::INVALID_FILE_ATTRIBUTES && (attributes & win::FILE_ATTRIBUTE_READONLY) != 0) {
      win::SetFileAttributesW(path, win::FILE_ATTRIBUTE_NORMAL);
    }
    // A wrong count drops the copy but still answers true: a second call is asked for only by a
    // patcher message.
    if (!PatchMatches(context, path)) KeepNoCopy(path);
    return true;
  } catch (const DocPatchError& error) {
    // A stored file that is no Word 97-2003 file cannot be opened: the answer that asks for the
    // copy through Word, not a fault.
    if (std::string_view(error.what()) != doc_patch_message::kFileOpen)
      SwallowCurrent(ErrorKinds::Other, "CheckTempDocCopy patch");
    KeepNoCopy(path);
    // The flag set here tells the caller why the copy failed; both cases answer false.
    if (std::string_view(error.what()) == doc_patch_message::kWord95) {
      request.tempDocCopyWord95 = 1;
    } else {
      request.copyFallbackFlag = 1;
    }
    return false;
  } catch (...) {
    // Other failures, such as a Word error while its paragraphs are counted, end without a copy
    // and without a second call.
    SwallowCurrent(ErrorKinds::Any, "CheckTempDocCopy patch");
    KeepNoCopy(path);
    return true;
  }
}

}  // namespace

bool IsSavedViewPrintView() { return g_nSavedViewType == kPrintLayout; }

bool HasHiddenText(DocPrepContext& context) {
  if (PrintsHiddenText()) return false;
  const com::Dispatch document(context.document);
  const com::Dispatch range(document.Call<com::Ptr<com::IDispatch>>(u"Range"));
  const com::Dispatch retrieval = Child(range, u"TextRetrievalMode");
  const bool included = retrieval.Get<bool>(u"IncludeHiddenText");
  // Word leaves hidden text out of a range unless its retrieval mode includes it, so the Find
  // below could miss the marks.
  if (!included) retrieval.Put(u"IncludeHiddenText", true);
  bool found = false;
  // Word errors stop here so that the old retrieval mode is put back below even after a failed
  // search, which then counts as nothing found.
  const bool searched = Swallow(ErrorKinds::Com, "HasHiddenText", [&] {
    const com::Dispatch find = Child(range, u"Find");
    find.Put(u"Forward", true);
    // Without Format the Find would ignore the hidden font setting and match any cell mark.
    find.Put(u"Format", true);
    Child(find, u"Font").Put(u"Hidden", true);
    find.Put(u"Text", std::u16string(kCellMark));
    found = find.Call<bool>(u"Execute");
  });
  retrieval.Put(u"IncludeHiddenText", included);
  return searched && found;
}

bool CheckTempDocCopy(DocPrepContext& context, bool mode) {
  const std::optional<std::u16string> path = TemporaryCopyPath();
  if (!path) return true;
  CConversionContext& request = RequestContext();
  const com::Dispatch document(context.document);
  // Read before any SaveAs, since afterwards FullName would give the temporary path.
  const std::u16string fullName = document.Get<std::u16string>(u"FullName");
  request.settings.tempCopyPath = com::Bstr(*path);
  const int32_t format = document.Get<int32_t>(u"SaveFormat");
  bool formFeed = false;
  if (UsesSaveAs(context, mode, format)) {
    if (!SaveCopyThroughWord(context, *path, fullName, formFeed)) {
      KeepNoCopy(*path);
      return true;
    }
  } else if (!win::CopyFileW(fullName, *path, false)) {
    // The patcher then finds no file and asks for the copy through Word.
    request.settings.tempCopyPath = com::Bstr(u"");
  }
  // Only the SaveAs route can set this, and by now the user's document has already been reopened.
  if (formFeed) {
    KeepNoCopy(*path);
    return true;
  }
  return PatchCopy(context, *path);
}

bool MainStoryColorMismatch(const DocPrepContext& context, uint32_t colour) {
  const com::Dispatch document(context.document);
  // One more than the paragraph count, because the patcher's colour is compared with the id after
  // the last paragraph.
  const int32_t n = Child(document, u"Paragraphs").Get<int32_t>(u"Count") + 1;
  const CElementTable& table = *context.elementTables.at(0);
  const int32_t span = IndexFromColor(table.LastColor()) - IndexFromColor(table.FirstColor()) + 1;
  // Ids start over at 1 when the table's range is used up. With ids 1-2500 the span is 2500: 2499
  // paragraphs give n = 2500 and id 2500, 2500 paragraphs give id 1, and 2600 give id 101.
  const int32_t expected = n > span ? ((n - 1) % span) + 1 : n;
  return static_cast<uint32_t>(ColorFromIndex(expected)) != colour;
}

void DeleteTempDocCopy(ConversionSettings& settings) {
  com::Bstr& path = settings.tempCopyPath;
  // An empty path means no copy was kept, so a repeated call does nothing.
  if (path.Empty()) return;
  win::DeleteFileW(std::u16string(path.View()));
  path = com::Bstr(u"");
}

}  // namespace vlmx
