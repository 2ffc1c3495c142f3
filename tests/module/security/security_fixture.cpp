/*
 * Sets up the surroundings of the security tests and gives them PDFs and readable reports. SetUp
 * installs the PDF library double, registers and loads the module, resets the add-in's settings
 * and creates a temporary folder; TearDown takes these down again. A test writes settings, makes a
 * file with WriteSamplePdf, secures it and judges the result by what qpdf or pdftotext prints
 * through RunCommand. WriteSamplePdf never uses the PDF library, so it can run before that library
 * is started.
 */
#include "tests/module/security/security_fixture.h"

#include <cstdio>
#include <fstream>
#include <random>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/include/host_library_loader.h"
#include "module/structmodel/pdf_text.h"
#include "platform/com/object.h"
#include "platform/com/value_conversion.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pend_support.h"
#include "platform/win/module_table.h"
#include "platform/win/paths.h"
#include "standins/addin/settings_object.h"
#include "standins/addin/settings_store.h"
#include "standins/pdflib/install.h"
#include "tests/support/module_pdf_files/module_pdf_files.h"

namespace security_test {
namespace {

constexpr std::u16string_view kModuleFile = u"VLMXWord.dll";

/// A page with one line of Helvetica; qpdf rebuilds the cross-reference table.
std::string SamplePdfSource() {
  // kSampleText goes into a PDF string literal unescaped, so it must not contain a backslash or
  // unbalanced parentheses. The stream's length is computed from this string and follows any
  // change to it.
  const std::string content = std::string("BT /F1 18 Tf 72 720 Td (") + kSampleText + ") Tj ET";
  return "%PDF-1.7\n"
         "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
         "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
         "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
         "/Resources << /Font << /F1 5 0 R >> >> >> endobj\n"
         "4 0 obj << /Length " +
         std::to_string(content.size()) + " >> stream\n" + content +
         "\nendstream endobj\n"
         "5 0 obj << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> endobj\n"
         "trailer << /Root 1 0 R >>\n%%EOF\n";
}

}  // namespace

std::string RunCommand(const std::string& command) {
  std::string output;
  // Error output is merged into the result, so a tool's complaint reaches the test's messages. The
  // exit status is dropped, and a pipe that fails to open gives an empty string.
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  for (char buffer[4096]; pipe != nullptr;) {
    const size_t read = fread(buffer, 1, sizeof buffer, pipe);
    if (read == 0) break;
    output.append(buffer, read);
  }
  if (pipe != nullptr) pclose(pipe);
  return output;
}

void SecurityTest::SetUp() {
  standins::pdflib::Install();
  // Registered before it is loaded; TearDown goes the other way round and frees the module before
  // removing its entry.
  win::RegisterBuiltinModule(kModuleFile, {});
  win::LoadLibraryW(kModuleFile);
  standins::addin::ResetSettings();
  settings_ = com::Ptr<addin::IAddinSettings>(com::Make<standins::addin::SettingsObject>().Get());
  // The random number keeps test runs that share the temporary directory out of each other's
  // files.
  folder_ = std::filesystem::temp_directory_path() / ("security-" + std::to_string(std::random_device()()));
  std::filesystem::create_directories(folder_);
}

void SecurityTest::TearDown() {
  settings_ = nullptr;
  standins::addin::ResetSettings();
  // Unloading the library and clearing its load mark lets the next test in the same process start
  // from an unstarted library.
  vlmx::UnloadHostLibrary();
  vlmx::ClearHostLibraryLoadMark();
  win::FreeLibrary(win::GetModuleHandleW(kModuleFile));
  win::RemoveBuiltinModule(kModuleFile);
  // With an error code, remove_all does not throw for a folder it cannot delete, so cleaning up
  // cannot fail a test.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::filesystem::path SecurityTest::WriteSamplePdf(const std::string& name) {
  const std::filesystem::path raw = folder_ / (name + ".raw");
  const std::filesystem::path pdf = folder_ / name;
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // qpdf reads it.
  std::ofstream(raw, std::ios::binary) << SamplePdfSource();
  RunCommand("qpdf '" + raw.string() + "' '" + pdf.string() + "'");
  std::filesystem::remove(raw);
  return pdf;
}

pdf::Document SecurityTest::Open(const std::filesystem::path& path) {
  return vlmx_test::OpenThroughModule(path);
}

void SecurityTest::SaveAndClose(pdf::Document document, const std::filesystem::path& target) {
  vlmx_test::SaveAndCloseThroughModule(document, target);
}

std::string SecurityTest::Encryption(const std::filesystem::path& file, const std::string& password) {
  // Password and path stand in single quotes for the shell, so neither may contain one.
  return RunCommand("qpdf --show-encryption --password='" + password + "' '" + file.string() + "'");
}

std::string SecurityTest::Text(const std::filesystem::path& file, const std::string& password) {
  // The final "-" sends the text to standard output, where RunCommand collects it.
  return RunCommand("pdftotext -upw '" + password + "' '" + file.string() + "' -");
}

}  // namespace security_test
