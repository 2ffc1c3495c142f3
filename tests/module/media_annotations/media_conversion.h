// Word documents with media and 3D controls, made through the insertion exports with the real
// stand-ins, converted by the engine with the module's marking, listener, page tagging and
// post-print media pass, and saved for other readers to check.
#pragma once

#include <filesystem>
#include <string>

#include "platform/com/dispatch_client.h"
#include "tests/support/media_bytes.h"

namespace media_test {

/// A folder of the test process's own, removed with it.
class Folder {
 public:
  Folder();
  ~Folder();
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

using test_support::PlayableMp4;
/// Writes a PNG picture of a width and height in one colour.
void WriteOneColourPng(const std::filesystem::path& path, int width, int height, uint8_t red, uint8_t green,
                       uint8_t blue);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& path);

/// Puts back what a Word started with 3D support leaves in the process: the helper library is
/// taken away and the module forgets that it found it, so that the next Word asks afresh.
class ThreeDSupportGuard {
 public:
  ThreeDSupportGuard() = default;
  ~ThreeDSupportGuard();
  ThreeDSupportGuard(const ThreeDSupportGuard&) = delete;
  ThreeDSupportGuard& operator=(const ThreeDSupportGuard&) = delete;
};

/// Word's application with the host products, the player files and, unless told otherwise, the
/// 3D helper library installed; the caller holds a ThreeDSupportGuard for the test's length.
com::Dispatch StartWord(bool with3DSupport = true);
/// Opens a document for editing with the selection at the start of its main text.
com::Dispatch OpenForEditing(const com::Dispatch& word, const std::filesystem::path& path);
int32_t InlineShapeCount(const com::Dispatch& document);
/// Saves the document as a new file and closes it.
void SaveAndClose(const com::Dispatch& document, const std::filesystem::path& path);

/// What a conversion asks for.
struct ConversionRequest {
  /// 0 none, 1-6 PDF/A.
  int32_t conformance = 0;
};

/// Converts the document at `source` (opened afresh) into `pdf`; false when the engine failed.
bool ConvertDocument(const com::Dispatch& word, const std::filesystem::path& source,
                     const std::filesystem::path& pdf, const ConversionRequest& request = {});

/// Runs a Python script (with pikepdf) on a PDF; its output, or "exit N" after it on a failure.
std::string RunPythonOn(const std::string& script, const std::filesystem::path& pdf);
/// The result of `qpdf --check`: true when the file has no errors.
bool QpdfChecks(const std::filesystem::path& pdf);

}  // namespace media_test
