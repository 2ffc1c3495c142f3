// Drawing a page as an engine does: runs in an embedded subset font, a marker run, images stored
// once, JPEG passed through, PNG with alpha; checked by qpdf and poppler's tools.
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>

#include <filesystem>

#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/content/content_edit.h"
#include "standins/pdflib/content/text_building.h"
#include "standins/pdflib/content/text_layout.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/document_registry.h"
#include "standins/pdflib/documents/document_save.h"
#include "standins/pdflib/documents/page_tree.h"
#include "standins/pdflib/fonts/embedded_fonts.h"
#include "standins/pdflib/fonts/font_file.h"
#include "standins/pdflib/fonts/marker_font.h"
#include "standins/pdflib/images/image_files.h"
#include "tests/support/pdf_test_files/test_files.h"

namespace standins::pdflib {
namespace {

// Draws one page through the content cache the way a caller would, then checks it twice: first in
// memory, then in the saved file by running outside tools on it. The fixture's members build on
// each other, from the document to its cache, its page and that page's content, and drawn objects
// are inserted into that content. WriteBack has to come between the drawing and the save, since it
// carries the cached content over to the page. The two image helpers make their files in memory,
// so the installed font is the one outside file needed.
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

/// A small JPEG: a gradient of `size` by `size` pixels.
std::string TinyJpeg(int size) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long length = 0;
  // The library allocates the buffer and sets the pointer and the length by the time compression
  // finishes. The caller owns the buffer and has to free it, which happens after the bytes are
  // copied.
  jpeg_mem_dest(&info, &buffer, &length);
  info.image_width = info.image_height = static_cast<JDIMENSION>(size);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(size) * 3);
  // The library advances next_scanline with each row written, which ends the loop after `size`
  // rows. The row starts as zeros and just its red bytes are set: at size 16 they run from 0 to 15
  // * 255 / 16 = 239.
  while (info.next_scanline < info.image_height) {
    for (int x = 0; x < size; ++x)
      row[static_cast<size_t>(x) * 3] = static_cast<unsigned char>(x * 255 / size);
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string bytes(reinterpret_cast<char*>(buffer), length);
  free(buffer);
  return bytes;
}

/// A 2 by 2 PNG with one transparent pixel.
std::string TinyPngWithAlpha() {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = png.height = 2;
  png.format = PNG_FORMAT_RGBA;
  // The last pixel has alpha 0. Without it the image would be opaque and have no need of a soft
  // mask, which the test looks for later.
  const unsigned char pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 0, 0};
  png_alloc_size_t size = 0;
  // With no buffer the call just reports the size it needs; the second call writes into a string
  // of that size, which is then cut to the length really used.
  png_image_write_to_memory(&png, nullptr, &size, 0, pixels, 0, nullptr);
  std::string bytes(size, '\0');
  png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels, 0, nullptr);
  bytes.resize(size);
  return bytes;
}

class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping here keeps the test body from running, but the members below have been initialised
    // by then and TearDown still closes the document.
    if (!std::filesystem::exists(kFontPath)) GTEST_SKIP() << "no DejaVu Sans installed";
  }
  void TearDown() override { CloseAllDocuments(); }

  PageObjectId Draw(PageObjectKind kind, NodeId xobject, double x) {
    // An image fills the unit square, so the matrix gives it a size of 40 by 40 with its lower
    // left corner at x and 600.
    const PageObjectId image = NewXObjectObject(cache_, kind, xobject, Matrix{40, 0, 0, 40, x, 600});
    InsertObject(cache_, content_, kLast, image);
    return image;
  }

  static constexpr int32_t kLast = 0x7FFFFFFE;
  // Members are initialised in the order of their declaration and each uses the ones before it, so
  // this order has to stay.
  Document& document_ = CreateDocument();
  ContentCache& cache_ = document_.Contents();
  NodeId page_ = InsertNewPage(document_, -2, {});
  ContentId content_ = cache_.PageContent(page_);
  pdflib_test::ScratchFolder folder_;
};

TEST_F(DrawingTest, EmbeddedSubsetMarkerRunAndImagesMakeACleanFile) {
  const NodeId font = EmbedFontFile(document_, kFontPath);
  const auto file = FontFile::Open(kFontPath);
  std::vector<ShownGlyph> glyphs;
  double advance = 0;
  for (char16_t c : std::u16string(u"Héllo wörld")) {
    glyphs.push_back({file->GlyphOf(c), std::u16string(1, c)});
    // Advances are in thousandths of the font size: at size 14, a glyph of 600 adds 8.4. The sum
    // is the width that the run's box must show.
    advance += file->AdvanceOf(glyphs.back().glyph) * 14 / 1000;
  }
  const PageObjectId text = NewTextObject(cache_);
  AppendRun(cache_, text, {font, 14, Matrix::Translation(72, 700), ShowGlyphs(document_, font, glyphs)});
  // The marker run starts at the same point as the visible text and has to take up no width, while
  // its characters stay readable as text.
  AppendRun(cache_, text, {MarkerFont(document_), 10, Matrix::Translation(72, 700), "12F"});
  InsertObject(cache_, content_, kLast, text);

  const auto& runs = std::get<TextBody>(cache_.Object(text).body).runs;
  const Box box = BoxOf(RunQuad(cache_.Metrics(font), runs[0]));
  EXPECT_NEAR(box.right - box.left, advance, 0.01);
  EXPECT_EQ(cache_.Metrics(font).Unicode(runs[0].Bytes()), u"Héllo wörld");
  EXPECT_EQ(RunAdvance(cache_.Metrics(runs[1].font.font), runs[1]), 0);
  EXPECT_EQ(cache_.Metrics(runs[1].font.font).Unicode("12F"), u"12F");
  EXPECT_NE(cache_.Metrics(runs[1].font.font).baseName.find(kMarkerFontName), std::string::npos);

  const std::string jpeg = TinyJpeg(16);
  const NodeId photo = StoreImage(document_, ReadImageFile(jpeg));
  // Storing the same bytes again has to give the node that is already there, not a second copy.
  EXPECT_EQ(StoreImage(document_, ReadImageFile(jpeg)), photo);
  Draw(PageObjectKind::kImage, photo, 72);
  Draw(PageObjectKind::kImage, photo, 140);
  Draw(PageObjectKind::kImage, StoreImage(document_, ReadImageFile(TinyPngWithAlpha())), 210);
  // The stored data equals the JPEG file byte for byte, so the picture was not decoded and
  // compressed anew.
  EXPECT_EQ(document_.Objects().RawData(photo), jpeg);

  cache_.WriteBack(page_);
  const std::string path = folder_.File("drawn.pdf");
  SaveDocument(document_, path, {});
  std::string report;
  EXPECT_TRUE(pdflib_test::QpdfCheckIsClean(path, &report)) << report;

  const std::string fonts = pdflib_test::Run("pdffonts '" + path + "'").output;
  const size_t line = fonts.find("+DejaVuSans");
  ASSERT_NE(line, std::string::npos) << fonts;
  // pdffonts prints three yes or no columns in a row: embedded, subset, and with a Unicode map.
  // The font's line must say yes to the three of them.
  EXPECT_NE(fonts.substr(line, fonts.find('\n', line) - line).find("yes yes yes"), std::string::npos)
      << fonts;
  EXPECT_NE(pdflib_test::Run("pdftotext '" + path + "' -").output.find("Héllo wörld"), std::string::npos);

  const std::string images = pdflib_test::Run("pdfimages -list '" + path + "'").output;
  EXPECT_NE(images.find("jpeg"), std::string::npos) << images;
  EXPECT_NE(images.find("smask"), std::string::npos) << images;
  // The qdf form without object streams lays the dictionaries open as plain text, so the filter
  // name can be counted.
  const std::string plain = pdflib_test::Run("qpdf --qdf --object-streams=disable '" + path + "' -").output;
  size_t dct = 0;
  for (size_t at = plain.find("/DCTDecode"); at != std::string::npos; at = plain.find("/DCTDecode", at + 1))
    ++dct;
  EXPECT_EQ(dct, 1u) << "the JPEG drawn twice is stored once";
}

}  // namespace
}  // namespace standins::pdflib
