/*
 * Takes a .docx made in a test through the engine to a saved PDF, and reads results back as tag
 * trees or through shell tools. Convert starts the engine, wraps the bytes as an open document and
 * passes it to ConvertOpened, which calls the engine's export and returns its status, document and
 * result. The document stays open so that TagTree and StyledTagTree can read it. SaveAndClose then
 * writes it to this process's folder and ends the handle, so it comes last; Run and Python work on
 * the saved path.
 */
#include "engine_fixture.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/com/dispatch_object.h"
#include "platform/engine/exports.h"
#include "platform/pdf/core_hft.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/engine_hft_set.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/records.h"
#include "platform/win/module_table.h"
#include "platform/win/paths.h"
#include "standins/document/model/document.h"
#include "standins/document/package/zip_archive.h"
#include "standins/document/package/zip_writer.h"
#include "standins/engine/host/engine_tables.h"
#include "standins/engine/install.h"
#include "standins/engine/source/document_source.h"
#include "standins/engine/testing/engine_test_host.h"
#include "standins/engine/testing/tag_tree_dump.h"
#include "standins/layout/adapter/layout_binding.h"
#include "standins/pdflib/tables/library_tables.h"

namespace engine_test {
namespace {

using standins::engine::IEngineDocumentSource;

using standins::engine::testing::OpenedDocument;

using standins::engine::testing::LibraryTables;

/// The folder of this test process's saved files, removed when the process ends.
class SavedFiles {
 public:
  // The process number in the name keeps test processes that run at the same time out of each
  // other's files.
  SavedFiles()
      : path_(std::filesystem::temp_directory_path() / ("vlmx-engine-test-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  // A copy's destructor would remove the folder while the original still uses it.
  SavedFiles(const SavedFiles&) = delete;
  SavedFiles& operator=(const SavedFiles&) = delete;
  ~SavedFiles() {
    // Given an error code, remove_all reports a failed removal there and does not throw it out of
    // the destructor, which would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

const std::filesystem::path& SavedFilesFolder() {
  // Made at the first save and removed at the normal end of the process, so saved paths hold for
  // the whole run.
  static const SavedFiles folder;
  return folder.path();
}

template <typename Function>
Function* Export(std::string_view name) {
  const win::HMODULE module = win::LoadLibraryW(engine::kEngineModuleName);
  return win::ProcAs<Function>(win::GetProcAddress(module, name));
}

std::string Utf8Path(const std::string& native) { return native; }

}  // namespace

// Only collects; the tests themselves check that the list is empty once their work is done.
// Reports without a gap are dropped.
void GapWatch::OnError(const com::ErrorReport& report) {
  if (report.gap != com::ErrorGap::None) gaps.push_back(report.place + ": " + report.message);
}

int32_t RecordingListener::OnPage(pdf::Document, pdf::Page, pdf::Content content, uint64_t engineValue) {
  calls.push_back("page");
  engineValues.push_back(engineValue);
  pageObjects.push_back(standins::engine::Tables().Call(pdf::PageEditRead::ObjectCount, content));
  return 0;
}

int32_t RecordingListener::OnLinkElement(pdf::Document, pdf::Page, pdf::Content, const pdf::FixedRect* rect,
                                         pdf::Element, int32_t first, int32_t last, const char16_t* text,
                                         const char16_t** outText) {
  std::string narrow;
  // Each UTF-16 unit is cut to one byte, which keeps ASCII text whole; a null text gives an empty
  // name. The text "site" with first 3 and last 6 is recorded as link:site@3-6.
  for (const char16_t* c = text; c != nullptr && *c != 0; ++c) narrow += static_cast<char>(*c);
  calls.push_back("link:" + narrow + "@" + std::to_string(first) + "-" + std::to_string(last));
  linkRects.push_back(*rect);
  if (outText != nullptr) *outText = text;
  return 0;
}

int32_t RecordingListener::AddKeyedValue(uint64_t, uint32_t value, uint16_t) {
  calls.push_back("value:" + std::to_string(value));
  return 0;
}

int32_t RecordingListener::AddKeyedFloat(uint64_t, float value, uint8_t) {
  sizes.push_back(value);
  return 0;
}

int32_t RecordingListener::AddPointer(uint64_t value) {
  pointers.push_back(value);
  return 0;
}

int32_t RecordingListener::SetScale(double size) {
  // The cast cuts the fraction: 11.5 is recorded as scale:11.
  calls.push_back("scale:" + std::to_string(static_cast<int>(size)));
  return 0;
}

void StartEngine() {
  // Runs once per process and keeps the outcome, so a failed start is not tried again and fails
  // every later call too. Install comes before the export is looked up.
  static const bool started = [] {
    standins::engine::Install();
    const pdf::EngineHftSet tables = LibraryTables();
    return Export<engine::InitLibsFunction>(engine::kInitLibsExport)(&tables) >= 0;
  }();
  ASSERT_TRUE(started);
}

engine::EngineOptions TaggedOptions() {
  engine::EngineOptions options;
  options.tagging = 1;
  // The flag is inverted: 1 turns the dynamic view off, and DynamicViewOptions sets it back to 0
  // with tagging still on.
  options.dynamicViewOff = 1;
  return options;
}

engine::EngineOptions DynamicViewOptions() {
  engine::EngineOptions options = TaggedOptions();
  options.dynamicViewOff = 0;
  return options;
}

Conversion Convert(const std::string& docx, const engine::EngineOptions& options,
                   engine::IVLMXEngineListener* listener, engine::ProgressCallback progress) {
  StartEngine();
  const com::Ptr<com::IDispatch> source(static_cast<com::IDispatch*>(new OpenedDocument(docx)));
  return ConvertOpened(source.Get(), options, listener, progress);
}

Conversion ConvertOpened(com::IDispatch* document, const engine::EngineOptions& options,
                         engine::IVLMXEngineListener* listener, engine::ProgressCallback progress) {
  StartEngine();
  engine::EngineEnvironment environment;
  environment.document = document;
  environment.listener = listener;
  environment.progress = progress;
  environment.outputPath = u"Z:\\tmp\\out.pdf";
  Conversion conversion;
  conversion.status = Export<engine::ConvertDocFunction>(engine::kConvertDocExport)(
      engine::kConvertVersion, &options, &environment, &conversion.document, &conversion.result);
  return conversion;
}

std::string TagTree(pdf::Document document, bool withReferences) {
  standins::engine::testing::DumpOptions options;
  options.objectReferences = withReferences;
  return standins::engine::testing::DumpTagTree(document, options);
}

std::string StyledTagTree(pdf::Document document, pdf::DynamicView view) {
  standins::engine::testing::DumpOptions options;
  options.styles = view;
  return standins::engine::testing::DumpTagTree(document, options);
}

std::string ConvertTaggedToFile(const std::string& docx, const std::string& name) {
  GapWatch watch;
  const Conversion conversion = Convert(docx, TaggedOptions());
  EXPECT_EQ(conversion.status, engine::kConvertSucceeded);
  if (conversion.status != engine::kConvertSucceeded) return {};
  const std::string path = SaveAndClose(conversion.document, name);
  EXPECT_TRUE(watch.gaps.empty()) << watch.gaps.front();
  return path;
}

std::string SaveAndClose(pdf::Document document, const std::string& name) {
  const auto& tables = standins::engine::Tables();
  const std::filesystem::path& folder = SavedFilesFolder();
  // A second save under the same name goes to the same path, so a test reads the file before it
  // saves again.
  const std::string native = (folder / name).string();
  const std::u16string windows = win::FromNativePath(native);
  const pdf::FileSystem files = tables.Call(pdf::PendSupport::DefaultFileSystem);
  pdf::SaveParams params;
  params.flags = pdf::kSaveFull;
  params.target = tables.Call(pdf::PendSupport::PathFromString, files, tables.Atom("WinUnicodePath"),
                              windows.c_str(), pdf::HostPath());
  tables.Call(pdf::DocModel::Save, document, &params);
  // The path came from this file system and goes back to it, but only after Save has used it.
  tables.Call(pdf::PendSupport::ReleasePath, files, params.target);
  tables.Call(pdf::DocModel::Close, document);
  return Utf8Path(native);
}

std::string PatchPart(const std::string& docx, const std::string& part, const std::string& from,
                      const std::string& to) {
  standins::document::ZipArchive archive(docx);
  standins::document::ZipWriter writer;
  for (const std::string& name : archive.Names()) {
    std::string bytes = archive.Read(name).value_or(std::string());
    if (name == part) {
      // Only the first occurrence is replaced. A text that is not found fails the test and leaves
      // the part as it was, since replace at npos would throw.
      const size_t at = bytes.find(from);
      EXPECT_NE(at, std::string::npos) << from << " not in " << part;
      if (at != std::string::npos) bytes.replace(at, from.size(), to);
    }
    writer.Add(name, std::move(bytes));
  }
  return writer.Finish();
}

bool HasPikepdf() { return Run("/usr/bin/python3 -c 'import pikepdf'").status == 0; }

CommandResult Python(const std::string& path, const std::string& script) {
  // The script stands inside a double-quoted shell argument, so it keeps to single quotes; the
  // shell would act on a double quote, dollar sign or backtick. A Python traceback lands in the
  // output.
  return Run("/usr/bin/python3 -c \"import pikepdf\npdf = pikepdf.open('" + path + "')\n" + script + "\"");
}

CommandResult Run(const std::string& command) {
  CommandResult result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  // The result then keeps its status of -1 and empty output, which reads as a failure.
  if (pipe == nullptr) return result;
  char buffer[4096];
  size_t read = 0;
  while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, read);
  // This is the wait status, not the exit code: on Linux exit code 1 arrives as 256. Callers
  // compare it with 0 only.
  result.status = pclose(pipe);
  return result;
}

}  // namespace engine_test
