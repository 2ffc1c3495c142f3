/*
 * Runs the built command line on a package inside a temporary folder and reads the resulting PDF
 * back as text that tests can compare. Convert writes the package and the PDF under fixed names,
 * and Tree and RunPikepdf read that PDF, so they need a successful Convert first. The files last
 * until the object is destroyed.
 */
#include "tests/e2e/rework_structure/rework_run.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "tests/support/shell_run.h"

namespace rework_structure {

namespace fs = std::filesystem;
using test_support::Quoted;

namespace {

/// The lines of the errors that the module reported and went on after.
std::string ReportedErrors(const std::string& output) {
  std::istringstream lines(output);
  std::string reported;
  for (std::string line; std::getline(lines, line);)
    if (line.find(": reported (") != std::string::npos) reported += line + "\n";
  return reported;
}

}  // namespace

// NumberedWords("word", 2) gives "word0 word1 end"; a count of 0 gives just "end".
std::string NumberedWords(const std::string& stem, int count) {
  std::string words;
  for (int i = 0; i < count; ++i) words += stem + std::to_string(i) + " ";
  return words + "end";
}

// Named by process, so objects alive together in one process share the folder: a second Convert
// replaces the first one's files.
ConvertedDocument::ConvertedDocument()
    : folder_(fs::temp_directory_path() / ("vlmx-rework-" + std::to_string(::getpid()))) {
  fs::create_directories(folder_);
}

ConvertedDocument::~ConvertedDocument() { fs::remove_all(folder_); }

std::string ConvertedDocument::Convert(const std::string& docx, const std::string& options) {
  const fs::path source = folder_ / "document.docx";
  // The unnamed stream closes at the end of the statement, so the file is complete before the
  // command reads it.
  std::ofstream(source, std::ios::binary) << docx;
  // The options go in unquoted so that the shell splits them into separate arguments.
  const test_support::RunResult run =
      test_support::RunShell("VELLUMIX_ERRORS=1 " + Quoted(test_support::BuildDir() + "/vellumix") +
                             " convert " + options + " " + Quoted(source.string()) + " -o " + Quoted(Pdf()));
  if (run.status != 0) return "exit " + std::to_string(run.status) + ": " + run.output;
  return ReportedErrors(run.output);
}

std::string ConvertedDocument::RunPikepdf(const std::string& script) const {
  const fs::path file = folder_ / "script.py";
  std::ofstream(file) << script;
  const test_support::RunResult run =
      test_support::RunShell("/usr/bin/python3 " + Quoted(file.string()) + " " + Quoted(Pdf()));
  return run.status == 0 ? run.output : "exit " + std::to_string(run.status) + ": " + run.output;
}

bool ConvertedDocument::HasPikepdf() {
  return test_support::RunShell("/usr/bin/python3 -c 'import pikepdf'").status == 0;
}

std::string ConvertedDocument::Tree() const {
  std::istringstream lines(
      test_support::RunShell("{ pdfinfo -struct-text " + Quoted(Pdf()) + " 2>/dev/null; }").output);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    const size_t text = line.find_first_not_of(' ');
    // Attribute lines start with a slash; text lines start with a quotation mark and stay.
    if (text != std::string::npos && line[text] == '/') continue;
    // Cuts from the placement to the line's end: "P (block):" becomes "P".
    for (const char* placement : {" (block)", " (inline)"})
      if (const size_t at = line.find(placement); at != std::string::npos) line.erase(at);
    if (!line.empty() && line.back() == ':') line.pop_back();
    kept += line + "\n";
  }
  return kept;
}

}  // namespace rework_structure
