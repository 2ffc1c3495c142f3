#include "tests/module/media_annotations/media_conversion.h"

#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_library_loader.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/media_marking.h"
#include "module/media/embedded_players.h"
#include "module/tagging/callback_handler.h"
#include "module/tagging/pages/page_tagging_services.h"
#include "module/workflow/post_print_pass.h"
#include "module/workflow/three_d_support.h"
#include "platform/com/class_factory.h"
#include "platform/engine/environment.h"
#include "platform/engine/exports.h"
#include "platform/engine/options.h"
#include "platform/engine/result.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/engine_hft_set.h"
#include "platform/win/install_layout.h"
#include "platform/win/module_table.h"
#include "platform/win/paths.h"
#include "standins/addin/install.h"
#include "standins/engine/install.h"
#include "standins/engine/testing/engine_test_host.h"
#include "standins/pdflib/install.h"
#include "standins/services/media_player/player_files.h"
#include "standins/services/three_d/three_d_support.h"
#include "standins/word/install.h"
#include "tests/support/module_pdf_files/module_pdf_files.h"

namespace media_test {
namespace {

namespace fs = std::filesystem;

constexpr std::u16string_view kModuleFile = u"VLMXWord.dll";

// The function type comes from the caller alone, so it has to be the one that belongs to the named
// export.
template <typename Function>
Function* EngineExport(std::string_view name) {
  return win::ProcAs<Function>(win::GetProcAddress(win::LoadLibraryW(engine::kEngineModuleName), name));
}

bool StartEngine() {
  // The static runs the initialisation once in the process and keeps the answer, so after a failed
  // start each later conversion fails too, without a second attempt.
  static const bool started = [] {
    const pdf::EngineHftSet tables = standins::engine::testing::LibraryTables();
    return EngineExport<engine::InitLibsFunction>(engine::kInitLibsExport)(&tables) >= 0;
  }();
  return started;
}

com::Dispatch ChildOf(const com::Dispatch& object, std::u16string_view name) {
  return com::Dispatch(object.Get<com::Ptr<com::IDispatch>>(name));
}

// A relative path is resolved against the working directory before it is mapped, so that the
// Windows form names the file on its own.
std::u16string WindowsPath(const fs::path& path) { return win::FromNativePath(fs::absolute(path).string()); }

void SetSettings(vlmx::ConversionSettings& settings, const ConversionRequest& request) {
  // Any conformance switches rich media and 3D off: a request of 2 gives pdfAConformance 1 and
  // both extras 0. A request of 0 gives pdfAConformance 0 and rich media 1, while 3D also needs
  // its support to be found.
  const bool extras = request.conformance == 0;
  settings.conformance = request.conformance;
  settings.pdfAConformance = request.conformance >= 1 && request.conformance <= 6 ? 1 : 0;
  settings.richMediaSupported = extras ? 1 : 0;
  settings.threeDSupported = extras && vlmx::Is3DSupportInstalled() != 0 ? 1 : 0;
  settings.stateWord1 = 1;
  settings.markerTextTyped = 1;
  settings.dynamicViewOff = 1;
  settings.firstPage = 1;
}

/// The engine's conversion with the module's listener, as the engine route runs it.
pdf::Document RunEngine(vlmx::CConversionContext& context, const com::Dispatch& document,
                        vlmx::PageTaggingServices& services, int32_t conformance) {
  // The listener reads nothing of Word for media links.
  vlmx::CCallbackHandler listener(com::Dispatch(), nullptr, services.Tagger(), services.Placer());
  engine::EngineOptions options;
  options.tagging = 1;
  options.dynamicViewOff = 1;
  options.conformance = conformance;
  // The engine reads its own options and not the context's settings, so the range 1-6 has to stay
  // the same here and in SetSettings.
  options.pdfA = conformance >= 1 && conformance <= 6 ? 1 : 0;
  engine::EngineEnvironment environment;
  // The environment holds plain pointers: the document belongs to the caller and the listener is a
  // local, and both outlive the engine call.
  environment.document = document.Raw();
  environment.listener = &listener;
  environment.outputPath = u"Z:\\tmp\\media.pdf";
  pdf::Document pdf;
  engine::EngineResult result;
  const int32_t status = EngineExport<engine::ConvertDocFunction>(engine::kConvertDocExport)(
      engine::kConvertVersion, &options, &environment, &pdf, &result);
  // A failure returns a none document and leaves the context's PDF fields as they were;
  // ConvertDocument tells the two outcomes apart by IsNone.
  if (status != engine::kConvertSucceeded) return {};
  // The post-print pass is handed the context and not the PDF, so the document, its object-level
  // view and the page count have to be stored before it runs.
  context.pdfDocument = pdf;
  context.pdfObjDocument = vlmx::CallHost(pdf::DocModel::ObjDocumentOf, pdf);
  context.pageCount = vlmx::CallHost(pdf::DocModel::PageCount, pdf);
  return pdf;
}

}  // namespace

// The name depends on the process id alone. It keeps parallel test processes apart, but within one
// process there should be one Folder at a time, since the first to be destroyed removes the
// directory.
Folder::Folder() : path_(fs::temp_directory_path() / ("vlmx-media-" + std::to_string(::getpid()))) {
  fs::create_directories(path_);
}

Folder::~Folder() { fs::remove_all(path_); }

void WriteOneColourPng(const fs::path& path, int width, int height, uint8_t red, uint8_t green,
                       uint8_t blue) {
  // Rows are packed without padding, which is what the row stride of 0 in the write call tells
  // libpng: a 2 by 2 picture is 12 bytes, 6 for each row.
  std::vector<uint8_t> pixels;
  for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {red, green, blue});
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr);
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  // The temporary stream is closed at the end of the statement, so the file is complete on return;
  // an existing file is replaced.
  std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

ThreeDSupportGuard::~ThreeDSupportGuard() {
  win::RemoveBuiltinModule(standins::services::k3DHelperLibrary);
  vlmx::ForgetThreeDSupportAnswer();
}

com::Dispatch StartWord(bool with3DSupport) {
  standins::addin::Install();
  standins::pdflib::Install();
  standins::engine::Install();
  standins::word::Install();
  standins::services::InstallPlayerFiles(win::ConverterFolder());
  if (with3DSupport) standins::services::InstallThreeDSupport();
  // The host library's loader looks the module up under its Windows name, as in Word's process.
  win::RegisterBuiltinModule(kModuleFile, {});
  win::LoadLibraryW(kModuleFile);
  return com::Dispatch(com::CreateInstance<com::IDispatch>(u"Word.Application"));
}

com::Dispatch OpenForEditing(const com::Dispatch& word, const fs::path& path) {
  const com::Dispatch document(
      ChildOf(word, u"Documents").Call<com::Ptr<com::IDispatch>>(u"Open", WindowsPath(path), false, false));
  // The insertion exports get only the application object, so the place for a control comes from
  // the selection; the empty range 0 to 0 is the insertion point before the first character.
  com::Dispatch(document.Call<com::Ptr<com::IDispatch>>(u"Range", 0, 0)).Call(u"Select");
  return document;
}

int32_t InlineShapeCount(const com::Dispatch& document) {
  return ChildOf(document, u"InlineShapes").Get<int32_t>(u"Count");
}

void SaveAndClose(const com::Dispatch& document, const fs::path& path) {
  // After SaveAs2 the open document is the new file, so the file it was opened from keeps its old
  // content. Close with 0 then discards anything unsaved without asking.
  document.Call(u"SaveAs2", WindowsPath(path));
  document.Call(u"Close", 0);
}

bool ConvertDocument(const com::Dispatch& word, const fs::path& source, const fs::path& pdf,
                     const ConversionRequest& request) {
  // The host library has to be running before RunEngine, which asks it for the object document and
  // the page count.
  if (!vlmx::IsHostLibraryStarted()) vlmx::EnsureHostLibraryLoaded(vlmx::g_HostLibraryLoaderState, false);
  // Leaving here needs no cleaning up, as no document is open and the global pointer is not yet
  // set.
  if (!StartEngine()) return false;
  const com::Dispatch document(
      ChildOf(word, u"Documents").Call<com::Ptr<com::IDispatch>>(u"Open", WindowsPath(source), false, false));
  vlmx::CConversionContext context;
  // This points at a local, so it must be null again before the function returns.
  vlmx::g_pConversionContext = &context;
  SetSettings(context.settings, request);
  context.wordDocument = com::Ptr<com::IDispatch>(document.Raw());
  context.docPrep = vlmx::MakeDocPrepContext(true);
  context.docPrep->document = com::Ptr<com::IDispatch>(document.Raw());
  // The scan comes before the tagging services because they are built on the same preparation
  // context.
  vlmx::ScanShapesForMedia(*context.docPrep);
  vlmx::PageTaggingServices services(*context.docPrep, nullptr, nullptr, vlmx::MediaPlayerAnnotations());
  const pdf::Document output = RunEngine(context, document, services, request.conformance);
  if (!output.IsNone()) {
    // The pass works on the open PDF, so it has to come before the save, which also closes the
    // document.
    vlmx::PostProcessPrintedPdf(context, &services.MediaPages());
    vlmx_test::SaveAndCloseThroughModule(output, pdf);
  }
  // Success and failure both come through here, so the pointer is cleared and the source closed
  // unsaved either way.
  vlmx::g_pConversionContext = nullptr;
  document.Call(u"Close", 0);
  return !output.IsNone();
}

std::string RunPythonOn(const std::string& script, const fs::path& pdf) {
  const fs::path file = pdf.parent_path() / "check.py";
  // The script finds the opened file in `pdf`. The check file lies beside the PDF and is
  // overwritten by each call.
  WriteFile(file, "import sys, pikepdf\npdf = pikepdf.open(sys.argv[1])\n" + script);
  std::string output;
  if (FILE* pipe =
          ::popen(("/usr/bin/python3 '" + file.string() + "' '" + pdf.string() + "' 2>&1").c_str(), "r")) {
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    // Errors are merged into the output, so a script that raises returns its traceback followed by
    // "exit 1", and a comparison with the expected text fails with the reason in view.
    const int status = ::pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      output += "exit " + std::to_string(WEXITSTATUS(status));
  }
  return output;
}

bool QpdfChecks(const fs::path& pdf) {
  // Only exit status 0 counts, so a file that gives qpdf mere warnings (status 3), or a machine
  // without qpdf, gives false as well.
  return std::system(("qpdf --check '" + pdf.string() + "' > /dev/null 2>&1").c_str()) == 0;
}

}  // namespace media_test
