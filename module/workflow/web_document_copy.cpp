#include "module/workflow/web_document_copy.h"

#include <string>

#include "module/include/conversion_context.h"
#include "module/include/request_access.h"
#include "module/include/request_globals.h"
#include "module/workflow/addin_messages.h"
#include "module/workflow/file_paths.h"
#include "module/workflow/macro_policy.h"
#include "module/workflow/step_log.h"
#include "platform/addin/message_box.h"
#include "platform/addin/strings.h"
#include "platform/com/dispatch_client.h"
#include "platform/win/temp_folder.h"

namespace vlmx {

namespace {

constexpr int32_t kFirstWordWithWebCopy = 10;
constexpr int32_t kLastWordWithWebCopy = 11;
constexpr int32_t kDoNotSaveChanges = 0;

com::Dispatch Child(const com::Dispatch& object, std::u16string_view name) {
  com::Ptr<com::IDispatch> child = object.Get<com::Ptr<com::IDispatch>>(name);
  if (!child) throw com::Error(com::E_POINTER, "Word gave no object");
  return com::Dispatch(child);
}

bool NeedsWebCopy() {
  const int32_t version = RequestContext().settings.wordMajorVersion;
  return !g_bstrWebDocFullName.Empty() && version >= kFirstWordWithWebCopy && version <= kLastWordWithWebCopy;
}

/// Saves the document as `copy` and shows the document's own name on its window.
void SaveAsTemporaryCopy(const std::u16string& copy) {
  const com::Dispatch document(g_spActiveDocument);
  document.Call(u"SaveAs", copy);
  Child(document, u"ActiveWindow").Put(u"Caption", std::u16string(g_bstrWebDocName.View()));
}

/// Puts the document back as it came from its address after a failed copy.
void ReopenFromAddress(const std::u16string& copy) {
  com::Dispatch document(g_spActiveDocument);
  document.Put(u"Saved", true);
  document.Call(u"Close", kDoNotSaveChanges);
  g_spActiveDocument.Reset();
  if (RequestContext().settings.silent == 0)
    ShowAddinMessage(0, addin::strings::TemporaryFileFailed, addin::message_box::Ok);
  if (!copy.empty()) DeleteFileIfExists(copy);
  const ScopedMacrosDisabled macrosOff(IsDisableMacroSet());
  const com::Dispatch documents = Child(com::Dispatch(g_spWordApp), u"Documents");
  g_spActiveDocument =
      documents.Call<com::Ptr<com::IDispatch>>(u"Open", std::u16string(g_bstrWebDocFullName.View()));
}

}  // namespace

void CopyWebDocumentForOldWord() {
  if (!NeedsWebCopy()) return;
  LogStepLine(u"VBA::CreatePDFFile:Started SaveAs Workflow...");
  std::u16string copy;
  try {
    copy = GetTempFileNameIn(win::GetTempPathW());
    if (copy.empty()) throw com::Error(com::E_FAIL, "no temporary file name");
    SaveAsTemporaryCopy(copy);
  } catch (const com::Error&) {
    LogStepLine(u"VBA::CreatePDFFile:Exception received in SaveAs Workflow.");
    ReopenFromAddress(copy);
  }
}

}  // namespace vlmx
