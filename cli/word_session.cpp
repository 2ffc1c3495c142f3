/*
 * Drives Word through late-bound calls by member name: start it, open a document, count its pages,
 * quit. Callers keep ownership of the raw pointers they pass in.
 */
#include "cli/word_session.h"

#include <filesystem>

#include "platform/com/class_factory.h"
#include "platform/com/dispatch_client.h"
#include "platform/win/paths.h"
#include "platform/word/constants.h"

namespace cli {

namespace {

constexpr int32_t kDoNotSaveChanges = 0;

}  // namespace

com::Ptr<com::IDispatch> StartWord() { return com::CreateInstance<com::IDispatch>(kWordProgId); }

com::Ptr<com::IDispatch> OpenDocument(com::IDispatch* word, const std::string& source) {
  // Makes the path independent of the working directory: from /work, "docs/../a.docx" becomes
  // "/work/a.docx". The ".." is resolved as text, without looking at the disk.
  const std::u16string path =
      win::FromNativePath(std::filesystem::absolute(source).lexically_normal().string());
  const com::Dispatch documents(
      com::Dispatch(com::Ptr<com::IDispatch>(word)).Get<com::Ptr<com::IDispatch>>(u"Documents"));
  // Word's Open takes these by position: no prompt about converting the format, then read-only.
  return documents.Call<com::Ptr<com::IDispatch>>(u"Open", path, false, true);
}

int32_t PageCount(com::IDispatch* document) {
  return com::Dispatch(com::Ptr<com::IDispatch>(document))
      .Call<int32_t>(u"ComputeStatistics", static_cast<int32_t>(word::WdStatistic::Pages));
}

// Failures are swallowed because the function is noexcept and an escaping exception would end the
// process.
void QuitWord(com::IDispatch* word) noexcept {
  try {
    com::Dispatch(com::Ptr<com::IDispatch>(word)).Call(u"Quit", kDoNotSaveChanges);
  } catch (const std::exception&) {
    // Word goes away with the process in any case.
  }
}

}  // namespace cli
