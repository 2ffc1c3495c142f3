// Pages inserted from another document bring that document's font subset; the save cuts it
// down to what the new document shows, in the font program, its widths and its ToUnicode map.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/content/content_edit.h"
#include "standins/pdflib/content/text_building.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/document_registry.h"
#include "standins/pdflib/documents/document_save.h"
#include "standins/pdflib/documents/page_insertion.h"
#include "standins/pdflib/documents/page_tree.h"
#include "standins/pdflib/fonts/embedded_fonts.h"
#include "standins/pdflib/fonts/font_file.h"
#include "standins/pdflib/fonts/font_metrics.h"
#include "standins/pdflib/objects/stream_decoding.h"
#include "tests/support/pdf_test_files/test_files.h"

namespace standins::pdflib {
namespace {

// Saves a batch file whose two pages share one embedded font, then moves each page into a new
// document of its own and saves that. The file made this way is opened again and its font taken
// apart: the Unicode map, the widths and the outlines must cover the letters of that page and none
// of the other's. The full font file, opened once in SetUp, gives the glyph numbers to compare
// with. This works because the two texts share no letter and the numbers stay the same through
// embedding and trimming.
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int32_t kLast = 0x7FFFFFFE;
/// InsertPages: before the first page.
constexpr int32_t kBeforeFirst = -1;

/// One record's page: the text it shows; the two share no letter.
const std::vector<std::u16string> kRecords = {u"alpha", u"QUIZ"};

class FontTrimmingTest : public ::testing::Test {
 protected:
  // Without the font the pointer file_ stays null, and skipping keeps the test body from using it.
  void SetUp() override {
    if (!std::filesystem::exists(kFontPath)) GTEST_SKIP() << "no DejaVu Sans installed";
    file_ = FontFile::Open(kFontPath);
  }
  void TearDown() override { CloseAllDocuments(); }

  /// A document of one page per record, each showing its text in one embedded font.
  std::string SaveBatch() {
    Document& batch = CreateDocument();
    // The font is embedded once, before the loop, so that the batch's subset holds the glyphs of
    // both pages. That leaves the later save something to cut away.
    const NodeId font = EmbedFontFile(batch, kFontPath);
    for (const std::u16string& text : kRecords) {
      const NodeId page = InsertNewPage(batch, -2, {});
      const PageObjectId run = NewTextObject(batch.Contents());
      AppendRun(batch.Contents(), run,
                {font, 12, Matrix::Translation(72, 700), ShowGlyphs(batch, font, Glyphs(text))});
      InsertObject(batch.Contents(), batch.Contents().PageContent(page), kLast, run);
      // The run lives in the content cache until it is written back, so this has to happen before
      // the save below.
      batch.Contents().WriteBack(page);
    }
    const std::string path = folder_.File("batch.pdf");
    SaveDocument(batch, path, {});
    return path;
  }

  std::vector<ShownGlyph> Glyphs(const std::u16string& text) const {
    std::vector<ShownGlyph> glyphs;
    // Each glyph is paired with the character it stands for, which is what the font's Unicode map
    // can later be built from.
    for (char16_t c : text) glyphs.push_back({file_->GlyphOf(c), std::u16string(1, c)});
    return glyphs;
  }

  // A set drops repeats: "alpha" has five letters but gives four glyphs.
  std::set<uint32_t> GlyphSet(const std::u16string& text) const {
    std::set<uint32_t> glyphs;
    for (const ShownGlyph& glyph : Glyphs(text)) glyphs.insert(glyph.glyph);
    return glyphs;
  }

  std::shared_ptr<FontFile> file_;
  pdflib_test::ScratchFolder folder_;
};

/// The one font of a document's first page.
NodeId FirstPageFont(Document& document) {
  ObjectStore& objects = document.Objects();
  const NodeId fonts = objects.Get(objects.Get(PageAt(document, 0), "Resources"), "Font");
  // Takes the first entry, so the page must have at least one font; here each page shows its text
  // in exactly one.
  return objects.Entries(fonts).front().value;
}

/// The glyphs that /W gives widths for.
std::set<uint32_t> WidthGlyphs(const ObjectStore& objects, NodeId widths) {
  std::set<uint32_t> glyphs;
  const auto& items = objects.Items(widths);
  // Reads the widths as pairs of a first glyph and an array of widths: 36 followed by two widths
  // gives the glyphs 36 and 37. The form with a range and one width is not handled here, and an
  // unpaired last item is left out.
  for (size_t i = 0; i + 1 < items.size(); i += 2) {
    const auto first = static_cast<uint32_t>(objects.IntegerOf(items[i]));
    for (size_t k = 0; k < objects.Length(items[i + 1]); ++k) glyphs.insert(first + static_cast<uint32_t>(k));
  }
  return glyphs;
}

TEST_F(FontTrimmingTest, EachRecordsFontHoldsOnlyTheGlyphsAndTextOfItsOwnPage) {
  const std::string batchPath = SaveBatch();
  for (size_t record = 0; record < kRecords.size(); ++record) {
    SCOPED_TRACE(std::string(kRecords[record].begin(), kRecords[record].end()));
    // The batch is opened afresh for each record, so nothing done for one record can affect the
    // next.
    Document& batch = OpenDocumentFile(batchPath, nullptr);
    Document& split = CreateDocument();
    // Takes one page, starting at the record's index, and puts it into a document that has no
    // pages yet.
    InsertPages(split, kBeforeFirst, batch, static_cast<int32_t>(record), 1);
    const std::string path = folder_.File("record" + std::to_string(record) + ".pdf");
    SaveDocument(split, path, {});
    std::string report;
    EXPECT_TRUE(pdflib_test::QpdfCheckIsClean(path, &report)) << report;

    Document& saved = OpenDocumentFile(path, nullptr);
    ObjectStore& objects = saved.Objects();
    const NodeId font = FirstPageFont(saved);
    const FontMetrics metrics = ReadFontMetrics(objects, font);
    std::u16string mapped;
    for (const auto& [code, text] : metrics.toUnicode) mapped += text;
    // The map is ordered by code, so its text is sorted to compare with the letters. Repeats are
    // not removed on this side: two codes for the same letter would show as a difference.
    std::sort(mapped.begin(), mapped.end());
    std::u16string own = kRecords[record];
    std::sort(own.begin(), own.end());
    // For "alpha" the sorted text is "aahlp", and dropping repeats leaves "ahlp".
    own.erase(std::unique(own.begin(), own.end()), own.end());
    EXPECT_EQ(mapped, own) << "ToUnicode";

    const NodeId cidFont = objects.Item(objects.Get(font, "DescendantFonts"), 0);
    EXPECT_EQ(WidthGlyphs(objects, objects.Get(cidFont, "W")), GlyphSet(kRecords[record]));
    const NodeId program = objects.Get(objects.Get(cidFont, "FontDescriptor"), "FontFile2");
    const auto subset = FontFile::FromBytes(DecodedData(objects, program));
    // Goes through the glyphs of both records. Those of this record must still have an outline,
    // and those of the other must have lost theirs.
    for (size_t other = 0; other < kRecords.size(); ++other) {
      for (uint32_t glyph : GlyphSet(kRecords[other]))
        EXPECT_EQ(subset->HasOutline(glyph), other == record) << "glyph " << glyph;
    }
    // Reads the page with an outside tool, to show that trimming left the text readable. Narrowing
    // the record to bytes works because its letters are plain ASCII.
    const std::string text = pdflib_test::Run("pdftotext '" + path + "' -").output;
    EXPECT_NE(text.find(std::string(kRecords[record].begin(), kRecords[record].end())), std::string::npos)
        << text;
  }
}

}  // namespace
}  // namespace standins::pdflib
