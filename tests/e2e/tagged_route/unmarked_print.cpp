/*
 * Prints a .docx by calling the engine's conversion export directly, with no Word and no module in
 * between. PrintUnmarked starts the engine once per process, wraps the file's bytes in a document
 * object the engine can read, converts it and has the PDF library save the result. TextLines then
 * reads such a PDF back as text for comparison.
 */
#include "tests/e2e/tagged_route/unmarked_print.h"

#include <fstream>
#include <sstream>

#include "platform/engine/environment.h"
#include "platform/engine/exports.h"
#include "platform/engine/options.h"
#include "platform/engine/result.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pend_support.h"
#include "platform/win/module_table.h"
#include "platform/win/paths.h"
#include "standins/engine/host/engine_tables.h"
#include "standins/engine/install.h"
#include "standins/engine/testing/engine_test_host.h"
#include "tests/e2e/tagged_route/tagged_route.h"

namespace tagged_route {

namespace {

constexpr int32_t kConvertSucceeded = 0;

template <typename Function>
Function* Export(std::string_view name) {
  return win::ProcAs<Function>(win::GetProcAddress(win::LoadLibraryW(engine::kEngineModuleName), name));
}

bool EngineStarted() {
  // The static runs the start once; a failed start is remembered too, so later calls return false
  // without trying again.
  static const bool started = [] {
    standins::engine::Install();
    const pdf::EngineHftSet tables = standins::engine::testing::LibraryTables();
    return Export<engine::InitLibsFunction>(engine::kInitLibsExport)(&tables) >= 0;
  }();
  return started;
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void SaveAndClose(pdf::Document document, const std::string& path) {
  const auto& tables = standins::engine::Tables();
  const pdf::FileSystem files = tables.Call(pdf::PendSupport::DefaultFileSystem);
  pdf::SaveParams params;
  params.flags = pdf::kSaveFull;
  const std::u16string windows = win::FromNativePath(path);
  params.target = tables.Call(pdf::PendSupport::PathFromString, files, tables.Atom("WinUnicodePath"),
                              windows.c_str(), pdf::HostPath());
  tables.Call(pdf::DocModel::Save, document, &params);
  // The path object is needed until Save has returned and is released through the same file system
  // that made it.
  tables.Call(pdf::PendSupport::ReleasePath, files, params.target);
  tables.Call(pdf::DocModel::Close, document);
}

}  // namespace

bool PrintUnmarked(const std::string& source, const std::string& pdf) {
  if (!EngineStarted()) return false;
  // The environment takes only raw pointers, so this holder and the output string below must
  // outlive the export's call.
  const com::Ptr<com::IDispatch> document(
      static_cast<com::IDispatch*>(new standins::engine::testing::OpenedDocument(Bytes(source))));
  engine::EngineOptions options;
  engine::EngineEnvironment environment;
  environment.document = document.Get();
  const std::u16string output = win::FromNativePath(pdf);
  environment.outputPath = output.c_str();
  pdf::Document printed;
  engine::EngineResult result;
  const int32_t status = Export<engine::ConvertDocFunction>(engine::kConvertDocExport)(
      engine::kConvertVersion, &options, &environment, &printed, &result);
  if (status != kConvertSucceeded) return false;
  SaveAndClose(printed, pdf);
  return true;
}

// The dash sends the text to standard output, where a form feed ends each page. Run joins stderr,
// so a warning from the tool would show up among the lines.
std::string TextLines(const std::string& pdf) { return Run("pdftotext '" + pdf + "' -").output; }

}  // namespace tagged_route
