// The command line's engine route from a test: a package converted by `vellumix convert` and
// its structure tree as poppler reads it.
#pragma once

#include <filesystem>
#include <string>

namespace rework_structure {

/// `count` words made of `stem` and their number from 0, then "end": text long enough to run
/// over a page whose every word says where it stands.
std::string NumberedWords(const std::string& stem, int count);

/// A folder of its own for the conversions of one test, removed with it.
class ConvertedDocument {
 public:
  ConvertedDocument();
  ~ConvertedDocument();
  ConvertedDocument(const ConvertedDocument&) = delete;
  ConvertedDocument& operator=(const ConvertedDocument&) = delete;

  /// Converts the package with the options given; the command's output when it fails, else the
  /// errors that the module reported and went on after, one a line ("" for none).
  std::string Convert(const std::string& docx, const std::string& options = "");
  /// The converted file.
  std::string Pdf() const { return (folder_ / "document.pdf").string(); }
  /// Runs a Python script with pikepdf on the converted file (its path is sys.argv[1]); the
  /// script's output, or its exit status and output when it fails.
  std::string RunPikepdf(const std::string& script) const;
  /// Whether the system's Python has pikepdf.
  static bool HasPikepdf();
  /// Each element's type with its own texts below it, indented by depth, without attributes.
  std::string Tree() const;

 private:
  std::filesystem::path folder_;
};

}  // namespace rework_structure
