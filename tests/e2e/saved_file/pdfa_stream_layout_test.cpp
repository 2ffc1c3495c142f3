// A file that claims PDF/A has an end-of-line before every `endstream` and a /Length that counts
// exactly the bytes between the end-of-line after `stream` and the one before `endstream`.
#include <cctype>
#include <string>

#include "tests/e2e/saved_file/saved_file_fixture.h"

namespace saved_file {
namespace {

/// Where the data of a stream whose dictionary ends just before `keyword` starts, or npos when
/// `keyword` is no stream keyword.
size_t DataStart(const std::string& file, size_t keyword) {
  size_t before = keyword;
  while (before > 0 && std::isspace(static_cast<unsigned char>(file[before - 1]))) --before;
  if (before < 2 || file.compare(before - 2, 2, ">>") != 0) return std::string::npos;
  const size_t after = keyword + 6;
  if (file.compare(after, 2, "\r\n") == 0) return after + 2;
  return file.compare(after, 1, "\n") == 0 ? after + 1 : std::string::npos;
}

/// Each stream that breaks the layout, as "offset: why"; empty when all keep it. The dictionary's
/// /Length must be a direct number (/Length1 and the like of font files are other keys).
std::string StreamLayoutFaults(const std::string& file) {
  std::string faults;
  size_t streams = 0;
  for (size_t keyword = file.find("stream"); keyword != std::string::npos;
       keyword = file.find("stream", keyword + 1)) {
    const size_t data = DataStart(file, keyword);
    if (data == std::string::npos) continue;
    ++streams;
    const size_t length = file.rfind("/Length ", keyword);
    const size_t object = file.rfind(" obj", keyword);
    if (length == std::string::npos || (object != std::string::npos && length < object)) {
      faults += std::to_string(keyword) + ": no /Length\n";
      continue;
    }
    const size_t bytes = std::stoul(file.substr(length + 8, 20));
    const size_t end = data + bytes;
    if (file.compare(length + 8 + std::to_string(bytes).size(), 4, " 0 R") == 0)
      faults += std::to_string(keyword) + ": an indirect /Length\n";
    else if (file.compare(end, 10, "\nendstream") != 0 && file.compare(end, 11, "\r\nendstream") != 0)
      faults += std::to_string(keyword) + ": no end-of-line and endstream after /Length bytes\n";
    else
      keyword = end;
  }
  return streams == 0 ? "no stream found" : faults;
}

TEST_F(SavedFile, PdfAKeepsTheStreamLayoutOnEitherRoute) {
  for (const std::string route : {"engine", "print"}) {
    const fs::path pdf = folder_ / (route + ".pdf");
    const RunResult run = Vellumix("convert report.docx --pdfa 2b --route " + route + " -o " + pdf.string());
    ASSERT_EQ(run.status, 0) << route << ": " << run.output;
    EXPECT_EQ(StreamLayoutFaults(test_support::Bytes(pdf)), "") << route;
    EXPECT_EQ(RunShell("qpdf --check " + Quoted(pdf.string())).status, 0) << route;
  }
}

}  // namespace
}  // namespace saved_file
