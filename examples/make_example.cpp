// Writes examples/report.docx, the document that the README converts: headings, a table of
// contents, lists, a table, a picture, notes and links. Run it again after changing the text:
//   build/release/examples/make_example examples/report.docx
#include <png.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "standins/document/builder/docx_builder.h"

namespace {

namespace build = standins::document::build;

constexpr int kChartWidth = 480;
constexpr int kChartHeight = 240;
// English Metric Units per pixel at 96 dots per inch: 914400 / 96. The chart is thus 480 * 9525 =
// 4572000 units wide, or 5 inches, and 2.5 inches high.
constexpr int kEmuPerPixel = 9525;
constexpr const char* kImageType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";

// EncodePng hands rows of these straight to libpng as packed 8-bit RGB, so the struct must stay
// exactly three bytes in this order.
struct Rgb {
  uint8_t r, g, b;
};

/// A bar chart of four quarters, drawn pixel by pixel.
std::vector<Rgb> DrawChart() {
  // Stored row by row from the top: the pixel at (x, y) is at y * kChartWidth + x. The background
  // is white.
  std::vector<Rgb> pixels(kChartWidth * kChartHeight, Rgb{255, 255, 255});
  const int heights[] = {120, 150, 95, 190};
  const Rgb colours[] = {{46, 117, 182}, {84, 130, 53}, {191, 144, 0}, {197, 90, 17}};
  for (int bar = 0; bar < 4; ++bar) {
    // Left edges fall at 50, 160, 270 and 380. Each bar is 70 wide, so the last ends at column
    // 449, inside the 480.
    const int left = 50 + bar * 110;
    // Rows count downwards, so a bar starts at its top: height 120 fills rows 100 to 219. A height
    // above 220 would make y negative and index before the buffer.
    for (int y = kChartHeight - 20 - heights[bar]; y < kChartHeight - 20; ++y) {
      for (int x = left; x < left + 70; ++x) pixels[y * kChartWidth + x] = colours[bar];
    }
  }
  // The base line lies on row 220, directly under the bars, and the upright line below meets it at
  // column 30.
  for (int x = 30; x < kChartWidth - 10; ++x) pixels[(kChartHeight - 20) * kChartWidth + x] = {64, 64, 64};
  for (int y = 10; y <= kChartHeight - 20; ++y) pixels[y * kChartWidth + 30] = {64, 64, 64};
  return pixels;
}

// Called by libpng whenever it has output ready, possibly many times for one picture; the pointer
// is the string given to png_set_write_fn.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}

std::string EncodePng(const std::vector<Rgb>& pixels) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // The first pass returns 0 and goes on. An error in a later libpng call jumps back here with a
  // nonzero value, and the caller gets an empty string.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &bytes, AppendBytes, nullptr);
  png_set_IHDR(png, info, kChartWidth, kChartHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // libpng needs this order: header, then exactly kChartHeight rows from the top, then the end.
  png_write_info(png, info);
  for (int y = 0; y < kChartHeight; ++y) {
    png_write_row(png, reinterpret_cast<png_const_bytep>(&pixels[y * kChartWidth]));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

/// An inline picture of the chart, with its description.
build::Fragment Chart(const std::string& description) {
  // The chart is drawn only when the fragment runs with a build state, since that state receives
  // the picture and its relationship. The description is captured by value so that it outlives
  // this call.
  return build::Fragment([description](build::BuildState& state) {
    // The relationship's target is relative to the word folder, while the package entry needs the
    // full name. The name is fixed, so a document can hold one such chart.
    const std::string part = "media/chart.png";
    state.media.emplace_back("word/" + part, EncodePng(DrawChart()));
    const std::string relationship = state.Relate(kImageType, part, false);
    const std::string id = std::to_string(state.nextId++);
    // Used for both the inline extent and the shape's own size, which keeps the two equal.
    const std::string size = "cx=\"" + std::to_string(kChartWidth * kEmuPerPixel) + "\" cy=\"" +
                             std::to_string(kChartHeight * kEmuPerPixel) + "\"";
    return "<w:r><w:drawing><wp:inline><wp:extent " + size + "/><wp:docPr id=\"" + id +
           "\" name=\"Chart\" descr=\"" + build::Escaped(description) +
           "\"/><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
           "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"" +
           id + "\" name=\"chart.png\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed=\"" +
           relationship + "\"/></pic:blipFill><pic:spPr><a:xfrm><a:ext " + size +
           "/></a:xfrm></pic:spPr></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>";
  });
}

/// One line of the table of contents: a link to the heading's bookmark, a dotted tab, its page.
std::string ContentsLine(const std::string& bookmark, const std::string& text, int page,
                         const std::string& fieldStart, const std::string& fieldEnd) {
  // The field pieces go inside the paragraph, around the link, so that a field can open in one
  // line and close in another. The text is escaped but the bookmark is not, so it must be a plain
  // name.
  return "<w:p><w:pPr><w:pStyle w:val=\"TOC1\"/><w:tabs><w:tab w:val=\"right\" w:leader=\"dot\" "
         "w:pos=\"9350\"/></w:tabs></w:pPr>" +
         fieldStart + "<w:hyperlink w:anchor=\"" + bookmark + "\"><w:r><w:t>" + build::Escaped(text) +
         "</w:t></w:r><w:r><w:tab/></w:r><w:r><w:t>" + std::to_string(page) + "</w:t></w:r></w:hyperlink>" +
         fieldEnd + "</w:p>";
}

// One TOC field spans all the lines: the first carries its begin, instruction and separator, the
// last its end. A line added before or after must take over that piece. The page numbers are
// written by hand and stand until Word updates the field.
std::string TableOfContents() {
  const std::string begin =
      "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\"> TOC \\o "
      "\"1-3\" \\h </w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>";
  const std::string end = "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
  return ContentsLine("_TocSummary", "Summary", 1, begin, "") +
         ContentsLine("_TocFindings", "Findings", 1, "", "") +
         ContentsLine("_TocNextSteps", "Next steps", 2, "", end);
}

/// A paragraph style of Word's built-in set that the builder does not write itself.
std::string BuiltInStyle(const std::string& id, const std::string& name, const std::string& properties,
                         const std::string& runProperties) {
  // The arguments go in as they are, so the last two must be well-formed property elements, or
  // empty.
  return "<w:style w:type=\"paragraph\" w:styleId=\"" + id + "\"><w:name w:val=\"" + name +
         "\"/><w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:pPr>" + properties +
         "</w:pPr><w:rPr>" + runProperties + "</w:rPr></w:style>";
}

std::string Report() {
  build::DocxBuilder doc;
  // The ids must match those used by StyledParagraph and ContentsLine below. Sizes are in
  // half-points, so 28 means 14 points.
  doc.Style(BuiltInStyle("Subtitle", "Subtitle", "", "<w:color w:val=\"5A5A5A\"/><w:sz w:val=\"28\"/>"))
      .Style(BuiltInStyle("TOCHeading", "TOC Heading", "<w:keepNext/>", "<w:b/><w:sz w:val=\"28\"/>"))
      .Style(BuiltInStyle("TOC1", "toc 1", "<w:spacing w:after=\"100\"/>", ""));
  // Some figures and names here depend on each other. The plants in the table add up to the total
  // in the text: 812 + 604 + 538 + 464 = 2418. The chart's description relies on the last bar in
  // DrawChart being the tallest. The three bookmarks are the link targets in TableOfContents, and
  // their names must agree.
  doc.Title("Field Report: Spring Survey")
      .Header("Field Report: Spring Survey")
      .Footer("Prepared by the survey team")
      .StyledParagraph("Title", {"Field Report: Spring Survey"})
      .StyledParagraph("Subtitle", {"Results of the river-bank plant survey, March to May"})
      .StyledParagraph("TOCHeading", {"Contents"})
      .RawBlock(TableOfContents())
      .Heading(1, build::Bookmarked("_TocSummary", "Summary"))
      .Paragraph("Over twelve weeks the team recorded ", build::Bold("2,418"),
                 " plants of 63 species along four stretches of the river bank.",
                 build::Footnote("Counts include seedlings taller than five centimetres."),
                 " The upper stretch recovered best after last year's flood.")
      .Paragraph("The methods follow the ",
                 build::Hyperlink("https://www.example.org/survey-guide", "regional survey guide"),
                 ", so that this year's figures can be set beside earlier ones.")
      .Heading(1, build::Bookmarked("_TocFindings", "Findings"))
      .Heading(2, "Plants by stretch")
      .Paragraph("The table gives the count and the number of species for each stretch.")
      .Table({{"Stretch", "Plants", "Species"},
              {"Upper", "812", "41"},
              {"Middle", "604", "35"},
              {"Lower", "538", "29"},
              {"Estuary", "464", "18"}},
             1)
      .Paragraph(Chart("Bar chart of plants counted per quarter: the last quarter is highest."))
      .Paragraph(build::Italic("Figure 1: plants counted per quarter."))
      .Heading(2, "What stood out")
      .ListItem(1, 0, "Marsh marigold returned to the middle stretch.")
      .ListItem(1, 0, "Two invasive species spread downstream:")
      .ListItem(1, 1, "Himalayan balsam, on both banks.")
      .ListItem(1, 1, "Japanese knotweed, near the road bridge.")
      .ListItem(1, 0, "Water levels stayed high into April.",
                build::Endnote("River gauge readings, station 4."))
      .Heading(1, build::Bookmarked("_TocNextSteps", "Next steps"))
      .ListItem(2, 0, "Repeat the survey in September.")
      .ListItem(2, 0, "Clear knotweed at the bridge before it seeds.")
      .ListItem(2, 0, "Share the data with the ", build::LinkToBookmark("_TocSummary", "summary"),
                " on the project pages.");
  return doc.Bytes();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_example OUT.docx\n", stderr);
    return 2;
  }
  // Binary mode keeps the document's bytes unchanged; an existing file is overwritten.
  std::ofstream out(argv[1], std::ios::binary);
  out << Report();
  // A file that could not be opened leaves the stream failed, the write then does nothing, and the
  // status is 1.
  return out ? 0 : 1;
}
