/*
 * Writes sample pages as PDF files, runs them through the flattening and hands back rasters, text
 * or a transparency verdict for the tests to compare. A sample usually goes through WritePdf and
 * Flatten, and then source and result both go through Render or Readable. The steps pass files to
 * each other in folder_, with names built from the source's stem, so SetUp has to come first and
 * sample names must differ within a test. The qpdf and pdftoppm calls ignore the exit status, and
 * a render without a file comes back as an empty raster.
 */
#include "tests/module/flatten/flatten_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

// libjpeg needs FILE and size_t first.
#include <jpeglib.h>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/include/host_library_loader.h"
#include "module/structmodel/pdf_text.h"
#include "module/workflow/flatten_page_transparency.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pend_support.h"
#include "platform/win/module_table.h"
#include "platform/win/paths.h"
#include "standins/pdflib/install.h"
#include "tests/support/module_pdf_files/module_pdf_files.h"

namespace flatten_test {
namespace {

constexpr std::u16string_view kModuleFile = u"VLMXWord.dll";
/// One past the highest object number that a sample may use (its extra objects go up to 10).
constexpr int kObjectLimit = 16;

// There is no cross-reference table here; qpdf rebuilds it by scanning for the objects when
// WritePdf converts the text. The stream's /Length counts the content alone, without the line
// break before endstream.
std::string PdfSource(const SamplePage& page) {
  return "%PDF-1.7\n"
         "1 0 obj << /Type /Catalog /Pages 2 0 R " +
         page.catalogEntries +
         " >> endobj\n"
         "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
         "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Contents 4 0 R " +
         page.pageEntries + " /Resources << /Font << /F1 5 0 R >> " + page.resources +
         " >> >> endobj\n"
         "4 0 obj << /Length " +
         std::to_string(page.content.size()) + " >> stream\n" + page.content +
         "\nendstream endobj\n"
         "5 0 obj << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> endobj\n" +
         page.objects + "trailer << /Root 1 0 R /Size " + std::to_string(kObjectLimit) + " >>\n%%EOF\n";
}

std::string ReadFile(const std::filesystem::path& path) {
  // Binary mode keeps byte offsets true for the callers. A file that cannot be opened gives an
  // empty string, which both raster readers turn into an empty raster.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

/// Reads a binary PPM (P6) or PGM (P5) file.
Raster ReadPnm(const std::filesystem::path& path) {
  const std::string bytes = ReadFile(path);
  std::istringstream in(bytes);
  std::string magic;
  int maxValue = 0;
  Raster raster;
  in >> magic >> raster.width >> raster.height >> maxValue;
  // Exactly one whitespace byte parts the header from the samples. Skipping more would swallow
  // samples whose value happens to be that of a space or line break.
  in.get();
  raster.channels = magic == "P6" ? 3 : 1;
  const size_t size = static_cast<size_t>(raster.width) * raster.height * raster.channels;
  const size_t start = static_cast<size_t>(in.tellg());
  // An empty file has to be caught by its empty magic first, because tellg on the failed stream
  // gives no usable start. A 300 by 200 colour page needs 300 * 200 * 3 = 180000 bytes after the
  // header.
  if (magic.empty() || bytes.size() < start + size) return {};
  raster.samples.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                        bytes.begin() + static_cast<std::ptrdiff_t>(start + size));
  return raster;
}

/// Reads a JPEG file with libjpeg, in the components it was written with.
Raster ReadJpeg(const std::filesystem::path& path) {
  const std::string bytes = ReadFile(path);
  if (bytes.empty()) return {};
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  // The error manager has to be set before the decompressor is created, since creation already
  // reports through it.
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&info, TRUE);
  jpeg_start_decompress(&info);
  // The output size and component count are final only once decompression has started.
  Raster raster{
      static_cast<int>(info.output_width), static_cast<int>(info.output_height), info.output_components, {}};
  raster.samples.resize(static_cast<size_t>(raster.width) * raster.height * raster.channels);
  while (info.output_scanline < info.output_height) {
    unsigned char* row =
        raster.samples.data() + static_cast<size_t>(info.output_scanline) * raster.width * raster.channels;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return raster;
}

}  // namespace

std::string RunCommand(const std::string& command) {
  std::string output;
  // The added redirection binds to the last command of a list. For "qpdf ... >/dev/null; echo $?"
  // that is the echo, so the output is just the status and a line break.
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  for (char buffer[4096]; pipe != nullptr;) {
    const size_t read = fread(buffer, 1, sizeof buffer, pipe);
    if (read == 0) break;
    output.append(buffer, read);
  }
  if (pipe != nullptr) pclose(pipe);
  return output;
}

void FlattenTest::SetUp() {
  standins::pdflib::Install();
  win::RegisterBuiltinModule(kModuleFile, {});
  win::LoadLibraryW(kModuleFile);
  folder_ = std::filesystem::temp_directory_path() / ("flatten-" + std::to_string(std::random_device()()));
  std::filesystem::create_directories(folder_);
}

// The host library is unloaded while the module is still loaded, and the module is freed before
// its registration goes. The check for kept files comes after these steps, so they run either way.
void FlattenTest::TearDown() {
  vlmx::UnloadHostLibrary();
  vlmx::ClearHostLibraryLoadMark();
  win::FreeLibrary(win::GetModuleHandleW(kModuleFile));
  win::RemoveBuiltinModule(kModuleFile);
  if (std::getenv("VLMX_KEEP_FLATTEN_FILES") != nullptr) return;
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::filesystem::path FlattenTest::WritePdf(const std::string& name, const SamplePage& page) {
  const std::filesystem::path raw = folder_ / (name + ".raw");
  const std::filesystem::path pdf = folder_ / (name + ".pdf");
  // The temporary stream closes at the end of this statement, so the file is complete before qpdf
  // reads it.
  std::ofstream(raw, std::ios::binary) << PdfSource(page);
  RunCommand("qpdf '" + raw.string() + "' '" + pdf.string() + "'");
  std::filesystem::remove(raw);
  return pdf;
}

pdf::Document FlattenTest::Open(const std::filesystem::path& path) {
  return vlmx_test::OpenThroughModule(path);
}

void FlattenTest::SaveAndClose(pdf::Document document, const std::filesystem::path& target) {
  vlmx_test::SaveAndCloseThroughModule(document, target);
}

std::filesystem::path FlattenTest::Flatten(const std::filesystem::path& source,
                                           const vlmx::FlattenSettings* settings, int32_t* result) {
  const pdf::Document document = Open(source);
  const int32_t flattened = vlmx::FlattenPageTransparency(document, settings);
  if (result != nullptr) *result = flattened;
  std::filesystem::path target = source;
  target.replace_filename(source.stem().string() + "-flat.pdf");
  // The document is saved whatever the result was, so tests can also inspect a page after a failed
  // pass.
  SaveAndClose(document, target);
  return target;
}

Raster FlattenTest::Render(const std::filesystem::path& file, const std::string& model) {
  const std::filesystem::path prefix = folder_ / (file.stem().string() + "-" + model);
  const std::string source = "'" + file.string() + "' '" + prefix.string() + "'";
  RunCommand("pdftoppm -r 72 -singlefile -png " + source);  // to look at
  if (model == "cmyk") {
    RunCommand("pdftoppm -r 72 -singlefile -jpeg -jpegcmyk -jpegopt quality=100 " + source);
    return ReadJpeg(prefix.string() + ".jpg");
  }
  // With -singlefile no page number is added: "rgb-flat.pdf" in grey becomes "rgb-flat-grey.pgm".
  RunCommand("pdftoppm -r 72 -singlefile " + std::string(model == "grey" ? "-gray " : "") + source);
  return ReadPnm(prefix.string() + (model == "grey" ? ".pgm" : ".ppm"));
}

std::string FlattenTest::Readable(const std::filesystem::path& file) {
  const std::filesystem::path readable = folder_ / (file.stem().string() + "-qdf.pdf");
  // Without object streams every dictionary is plain text that Count can search, and undecoded
  // streams keep the /Filter names the tests look for.
  RunCommand("qpdf --qdf --decode-level=none --object-streams=disable '" + file.string() + "' '" +
             readable.string() + "'");
  return ReadFile(readable);
}

bool FlattenTest::UsesTransparency(const std::filesystem::path& file) {
  const pdf::Document document = Open(file);
  vlmx::HostFrame frame;
  const pdf::Page page = vlmx::CallHost(pdf::DocModel::AcquirePage, document, 0);
  const bool transparent = vlmx::CallHost(pdf::DocModel::UsesTransparency, page, 0);
  vlmx::CallHost(pdf::DocModel::ReleasePage, page);
  vlmx::CallHost(pdf::DocModel::Close, document);
  return transparent;
}

double MeanDifference(const Raster& a, const Raster& b) {
  // 255 is the largest possible difference, so a missing or differently sized render fails every
  // tolerance.
  if (a.samples.size() != b.samples.size() || a.samples.empty()) return 255;
  double sum = 0;
  for (size_t i = 0; i < a.samples.size(); ++i) sum += std::abs(int(a.samples[i]) - int(b.samples[i]));
  return sum / static_cast<double>(a.samples.size());
}

int Count(const std::string& haystack, const std::string& text) {
  int count = 0;
  for (size_t at = haystack.find(text); at != std::string::npos; at = haystack.find(text, at + 1)) ++count;
  return count;
}

}  // namespace flatten_test
