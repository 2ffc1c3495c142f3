/*
 * Opens, saves and closes PDF files with the module's own host calls, so a test exercises the same
 * path to the library as the module does. Each native path becomes a Windows path and then a host
 * path, which is released here once the call that needed it has returned. Opening comes first,
 * because only that step starts the library.
 */
#include "tests/support/module_pdf_files/module_pdf_files.h"

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/include/host_library_loader.h"
#include "module/structmodel/pdf_text.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pend_support.h"
#include "platform/win/paths.h"

namespace vlmx_test {

namespace {

void ReleaseHostPath(pdf::HostPath path) {
  vlmx::CallHost(pdf::PendSupport::ReleasePath, vlmx::CallHost(pdf::PendSupport::DefaultFileSystem), path);
}

}  // namespace

// A library that is already running is left as it is, so repeated opens share one start. The
// caller owns the returned document and can end it with SaveAndCloseThroughModule.
pdf::Document OpenThroughModule(const std::filesystem::path& path) {
  if (!vlmx::IsHostLibraryStarted()) vlmx::EnsureHostLibraryLoaded(vlmx::g_HostLibraryLoaderState, false);
  const std::u16string windowsPath = win::FromNativePath(path.string());
  vlmx::HostFrame frame;
  const pdf::HostPath hostPath = vlmx::MakeHostFilePath(windowsPath.c_str());
  const pdf::Document document =
      vlmx::CallHost(pdf::DocModel::Open, hostPath, pdf::FileSystem(), nullptr, false);
  ReleaseHostPath(hostPath);
  return document;
}

// The document handle must not be used after this returns.
void SaveAndCloseThroughModule(pdf::Document document, const std::filesystem::path& target) {
  const std::u16string windowsPath = win::FromNativePath(target.string());
  vlmx::HostFrame frame;
  pdf::SaveParams params;
  params.flags = pdf::kSaveFull;
  params.target = vlmx::MakeHostFilePath(windowsPath.c_str());
  vlmx::CallHost(pdf::DocModel::Save, document, &params);
  ReleaseHostPath(params.target);
  vlmx::CallHost(pdf::DocModel::Close, document);
}

}  // namespace vlmx_test
