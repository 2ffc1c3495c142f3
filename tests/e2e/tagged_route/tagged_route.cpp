#include "tests/e2e/tagged_route/tagged_route.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "module/include/exports.h"
#include "platform/addin/conversion_options.h"
#include "platform/com/dispatch_client.h"
#include "platform/win/paths.h"
#include "standins/document/package/zip_archive.h"
#include "standins/document/package/zip_writer.h"
#include "standins/word/install.h"

namespace tagged_route {

namespace {

constexpr int32_t kDoNotSaveChanges = 0;

/// Word with one document open, quit again on every way out.
class WordWithDocument {
 public:
  explicit WordWithDocument(const std::string& path)
      : word_(com::Dispatch(standins::word::NewApplication())) {
    const com::Dispatch documents(word_.Get<com::Ptr<com::IDispatch>>(u"Documents"));
    documents.Call<com::Ptr<com::IDispatch>>(u"Open", win::FromNativePath(path), false, true);
  }
  ~WordWithDocument() { word_.Call(u"Quit", kDoNotSaveChanges); }
  WordWithDocument(const WordWithDocument&) = delete;
  WordWithDocument& operator=(const WordWithDocument&) = delete;

  com::IDispatch* Raw() const { return word_.Raw(); }
  const com::Dispatch& Application() const { return word_; }

 private:
  com::Dispatch word_;
};

/// With VLMX_KEEP_FILES set to a folder, every document and PDF is copied there to be looked at.
void KeepForInspection(const std::string& file) {
  const char* folder = std::getenv("VLMX_KEEP_FILES");
  if (folder == nullptr || !std::filesystem::exists(file)) return;
  // File names start again at document-1 for each TaggedRoute, so a later test's copy replaces an
  // earlier one of the same name.
  const std::filesystem::path copy = std::filesystem::path(folder) / std::filesystem::path(file).filename();
  std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

// The body runs before the members are destroyed, so errors_ still holds what the conversions
// reported; each gap becomes a test failure.
TaggedRoute::~TaggedRoute() {
  for (const com::ErrorReport& gap : errors_.Gaps()) ADD_FAILURE() << gap.place << ": " << gap.message;
}

int32_t TaggedRoute::Convert(const std::string& docx, const RouteOptions& options) {
  // Convert and ConvertFile share the counter and each raises it: the first Convert writes
  // document-1.docx and converted-2.pdf, the second document-3.docx and converted-4.pdf.
  const std::string path = Folder() + "/document-" + std::to_string(++conversions_) + ".docx";
  std::ofstream(path, std::ios::binary) << docx;
  return ConvertFile(path, options);
}

int32_t TaggedRoute::ConvertFile(const std::string& path, const RouteOptions& options) {
  pdf_ = Folder() + "/converted-" + std::to_string(++conversions_) + ".pdf";
  // Lives until the return, so afterConversion and both copies run while Word is still open; the
  // destructor then quits it unsaved.
  const WordWithDocument word(path);
  test_support::EngineRouteOptions request;
  request.dynamicView = options.dynamicView;
  request.noteLinks = options.noteLinks;
  request.tags = options.tags;
  const com::Ptr<addin::IConversionOptions> conversionOptions =
      test_support::EngineRouteConversionOptions(path, pdf_, request);
  const int32_t result = VellumixConvertUsingSettings(word.Raw(), conversionOptions.Get());
  if (options.afterConversion) options.afterConversion(word.Application());
  KeepForInspection(path);
  KeepForInspection(pdf_);
  return result;
}

CommandResult Run(const std::string& command) {
  CommandResult result;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  size_t read = 0;
  while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, read);
  // This is the raw wait status, not the exit code: 0 is success, but an exit code of 1 arrives as
  // 256. It stays -1 when no pipe opened.
  result.status = ::pclose(pipe);
  return result;
}

std::string StructText(const std::string& pdf) {
  return Run("pdfinfo -struct-text '" + pdf + "' 2>/dev/null").output;
}

std::string ElementsAndTexts(const std::string& pdf) {
  std::istringstream lines(StructText(pdf));
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    const size_t text = line.find_first_not_of(' ');
    if (text != std::string::npos && line[text] == '/') continue;
    if (!line.empty() && line.back() == ':') line.pop_back();
    kept += line + "\n";
  }
  return kept;
}

bool HasPikepdf() { return Run("/usr/bin/python3 -c 'import pikepdf'").status == 0; }

CommandResult Python(const std::string& pdf, const std::string& script) {
  // The script stands inside the shell's double quotes, so it must hold no double quote, dollar
  // sign or backtick. The path stands inside Python's single quotes and must hold no single quote
  // either.
  return Run("/usr/bin/python3 -c \"import pikepdf\npdf = pikepdf.open('" + pdf + "')\n" + script + "\"");
}

std::string ForEachElement(const std::string& visitor) {
  // The visitor must end in a newline, as the walk is appended straight to it. Its visit also gets
  // the tree root and content reference dictionaries, which have no /S; bare integer kids are
  // passed over.
  return visitor +
         "def walk(node):\n"
         "  visit(node)\n"
         "  kids = node.get('/K')\n"
         "  if isinstance(kids, pikepdf.Dictionary): kids = [kids]\n"
         "  if isinstance(kids, pikepdf.Array):\n"
         "    for kid in kids:\n"
         "      if isinstance(kid, pikepdf.Dictionary): walk(kid)\n"
         "walk(pdf.Root.StructTreeRoot)\n";
}

/// The pages (1-based) that still show text in the marker font.
std::string PagesWithMarkerRuns(const std::string& pdf) {
  // Follows Tf to know which font a text operator shows in, and the break lists a page once: runs
  // on pages 1 and 3 give "1 3", none gives an empty line. The quote operators are written with
  // chr() because a literal double quote would end the shell's argument.
  return Python(
             pdf,
             "pages = []\n"
             "for number, page in enumerate(pdf.pages, 1):\n"
             "  fonts = page.get('/Resources', {}).get('/Font', {})\n"
             "  markers = {str(k) for k, f in fonts.items() if 'DOVovadA' in str(f.get('/BaseFont', ''))}\n"
             "  current = None\n"
             "  for op in pikepdf.parse_content_stream(page):\n"
             "    name = str(op.operator)\n"
             "    if name == 'Tf': current = str(op.operands[0])\n"
             "    if name in ('Tj', 'TJ', chr(39), chr(34)) and current in markers:\n"
             "      pages.append(number)\n"
             "      break\n"
             "print(' '.join(str(p) for p in pages))\n")
      .output;
}

std::string PatchPart(const std::string& docx, const std::string& part, const std::string& from,
                      const std::string& to) {
  standins::document::ZipArchive archive(docx);
  standins::document::ZipWriter writer;
  for (const std::string& name : archive.Names()) {
    std::string bytes = archive.Read(name).value_or(std::string());
    if (name == part) {
      const size_t at = bytes.find(from);
      EXPECT_NE(at, std::string::npos) << from << " not in " << part;
      // The expectation does not stop the function, and replace would throw on npos, so without a
      // match the part is written back unchanged. Only the first match is replaced.
      if (at != std::string::npos) bytes.replace(at, from.size(), to);
    }
    writer.Add(name, std::move(bytes));
  }
  return writer.Finish();
}

}  // namespace tagged_route
