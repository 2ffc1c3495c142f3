// A scratch folder with a small Word document in it, and vellumix run on it, for the tests of
// what the save leaves on disk.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "standins/document/builder/docx_builder.h"
#include "tests/support/shell_run.h"

namespace saved_file {

namespace fs = std::filesystem;
using test_support::Quoted;
using test_support::RunResult;
using test_support::RunShell;

/// The words the document shows, to find in the PDF's text.
inline constexpr char kBodyText[] = "Quarterly figures stay confidential.";

class SavedFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("vlmx-saved-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    source_ = folder_ / "report.docx";
    namespace build = standins::document::build;
    std::ofstream(source_, std::ios::binary) << build::DocxBuilder()
                                                    .Title("Report")
                                                    .Heading(1, "Figures")
                                                    .Paragraph(kBodyText)
                                                    .Table({{"a", "b"}})
                                                    .Bytes();
  }
  void TearDown() override { fs::remove_all(folder_); }

  /// `vellumix ARGUMENTS`, run in the scratch folder.
  RunResult Vellumix(const std::string& arguments) const {
    return RunShell("cd " + Quoted(folder_.string()) + " && " +
                    Quoted(test_support::BuildDir() + "/vellumix") + " " + arguments);
  }
  /// Writes a file in the scratch folder and gives its path.
  fs::path Write(const std::string& name, const std::string& text) const {
    std::ofstream(folder_ / name, std::ios::binary) << text;
    return folder_ / name;
  }

  fs::path folder_;
  fs::path source_;
};

}  // namespace saved_file
