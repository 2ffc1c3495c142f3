// Word's objects over a document made by the test builder, reached through the typed wrappers.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/com/error_observer.h"
#include "platform/win/paths.h"
#include "platform/word/all.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/word/install.h"

namespace word_test {

using standins::document::build::DocxBuilder;

/// A file of its own in the temporary folder, removed at the end.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& bytes) {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("vlmx-word-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".docx");
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  ~TemporaryFile() { std::filesystem::remove(path_); }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::u16string WindowsPath() const { return win::FromNativePath(path_.string()); }

 private:
  std::filesystem::path path_;
};

/// Word with one document open; every gap in Word's objects fails the test.
class WordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standins::word::Install();
    application = word::Application::Create();
  }
  void TearDown() override {
    const std::vector<com::ErrorReport> gaps = recorder.Gaps();
    for (size_t i = expectedGaps; i < gaps.size(); ++i)
      ADD_FAILURE() << gaps[i].place << ": " << gaps[i].message;
  }

  /// Opens the document `builder` makes.
  word::Document Open(const DocxBuilder& builder) {
    file = std::make_unique<TemporaryFile>(builder.Bytes());
    return application.Documents().Open(file->WindowsPath());
  }
  word::Selection Selection() const { return application.Selection(); }

  com::ErrorRecorder recorder;
  /// Gaps the test provokes on purpose.
  size_t expectedGaps = 0;
  word::Application application;
  std::unique_ptr<TemporaryFile> file;
};

}  // namespace word_test
