// A started PDF library, one-page PDFs written from content streams, and what pdftoppm and qpdf
// make of the files before and after flattening.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "module/workflow/flatten_settings.h"
#include "platform/pdf/handles.h"

namespace flatten_test {

/// A one-page PDF: its content stream and what the page adds to the usual entries.
struct SamplePage {
  std::string content;
  /// Extra entries of the page's resources (besides /Font /F1 Helvetica), e.g. "/ExtGState <<...>>".
  std::string resources;
  /// Extra entries of the page dictionary, e.g. "/Rotate 90" or a "/Group".
  std::string pageEntries;
  /// Extra objects numbered 10 to 15, written as they stand.
  std::string objects;
  /// Extra entries of the catalog, e.g. a "/StructTreeRoot".
  std::string catalogEntries = "";
};

/// The pixels pdftoppm made of a page.
struct Raster {
  int width = 0;
  int height = 0;
  int channels = 0;
  std::vector<unsigned char> samples;
};

/// Runs a shell command; its standard output and error.
std::string RunCommand(const std::string& command);

class FlattenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Writes the page as a PDF in the test's folder.
  std::filesystem::path WritePdf(const std::string& name, const SamplePage& page);
  /// Opens a PDF through the library; the test closes it.
  pdf::Document Open(const std::filesystem::path& path);
  /// Saves (full save) to `target` and closes the document.
  void SaveAndClose(pdf::Document document, const std::filesystem::path& target);
  /// Opens, flattens with the settings (null for the defaults), saves to `<name>-flat.pdf`.
  std::filesystem::path Flatten(const std::filesystem::path& source, const vlmx::FlattenSettings* settings,
                                int32_t* result = nullptr);
  /// The first page at 72 pixels per inch in the model: "rgb", "grey" or "cmyk" (pdftoppm blends
  /// in that model, as a printer would).
  Raster Render(const std::filesystem::path& file, const std::string& model = "rgb");
  /// The file as qpdf writes it for reading, its streams left as they are encoded.
  std::string Readable(const std::filesystem::path& file);
  /// Whether the library finds transparency on the first page.
  bool UsesTransparency(const std::filesystem::path& file);

  std::filesystem::path folder_;
};

/// The mean absolute difference of two rasters of one size, per sample (0 to 255).
double MeanDifference(const Raster& a, const Raster& b);
/// How often `text` occurs in `haystack`.
int Count(const std::string& haystack, const std::string& text);

}  // namespace flatten_test
