/*
 * Converts a document, renders its first page, runs the structure pass on the resulting PDF and
 * reports errors as test failures. The page has to be rendered before the pass, since the pass
 * changes the same PDF that later calls to Tree and RenderFirstPage read. Rendering goes through
 * temporary files and the pdftoppm tool.
 */
#include "tests/module/styling/styled_conversion.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/pdf_text.h"
#include "module/tagging/rework/structure_tree_creation.h"
#include "platform/com/error_observer.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/records.h"
#include "platform/win/paths.h"
#include "tests/module/styling/style_dump.h"

namespace styling_test {

namespace {

// The process id keeps test processes that run at the same time from overwriting each other's
// files.
std::filesystem::path TemporaryFile(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("styling_" + std::to_string(getpid()) + "_" + name);
}

// The host takes a Windows path, so the native one is translated first. The host path made for the
// save is released again once the save is done.
void SaveCopy(pdf::Document document, const std::filesystem::path& target) {
  const std::u16string windowsPath = win::FromNativePath(target.string());
  vlmx::HostFrame frame;
  pdf::SaveParams params;
  params.flags = pdf::kSaveFull;
  params.target = vlmx::MakeHostFilePath(windowsPath.c_str());
  vlmx::CallHost(pdf::DocModel::Save, document, &params);
  vlmx::CallHost(pdf::PendSupport::ReleasePath, vlmx::CallHost(pdf::PendSupport::DefaultFileSystem),
                 params.target);
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

// When the conversion fails, the constructor returns early: the pass does not run and
// RenderedBefore stays empty.
StyledConversion::StyledConversion(const std::string& docx) {
  if (!conversion_.ConvertWithListenerContext(docx)) return;
  before_ = RenderFirstPage("before");
  // Set up before the pass starts, so that errors reported during it are recorded even when the
  // result is S_OK.
  const com::ErrorRecorder errors;
  EXPECT_EQ(vlmx::CreateStructureTree(conversion_.Context(), conversion_.Pdf()), com::S_OK);
  for (const com::ErrorReport& report : errors.Reports())
    ADD_FAILURE() << report.place << ": " << report.message;
}

// Reads the global conversion context at each call, so that context must still be the one of this
// conversion.
pdf::DynamicView StyledConversion::View() const {
  return pdf::DynamicView(reinterpret_cast<uint64_t>(vlmx::g_pConversionContext->engineOutput));
}

std::string StyledConversion::Tree() const { return DumpStyledTree(conversion_.Pdf(), View()); }

std::string StyledConversion::RenderFirstPage(const std::string& name) const {
  const std::filesystem::path pdf = TemporaryFile(name + ".pdf");
  const std::filesystem::path image = TemporaryFile(name);
  SaveCopy(conversion_.Pdf(), pdf);
  // With -singlefile the tool adds only .ppm to the image name, without a page number. At 60 dpi a
  // Letter page of 612 by 792 points becomes 510 by 660 pixels.
  const std::string command =
      "pdftoppm -r 60 -f 1 -l 1 -singlefile " + pdf.string() + " " + image.string() + " 2>/dev/null";
  if (std::system(command.c_str()) != 0) ADD_FAILURE() << "pdftoppm failed on " << pdf;
  // If the tool wrote no file, this gives an empty string, beside the failure already recorded.
  const std::string pixels = ReadFile(image.string() + ".ppm");
  std::filesystem::remove(pdf);
  std::filesystem::remove(image.string() + ".ppm");
  return pixels;
}

}  // namespace styling_test
