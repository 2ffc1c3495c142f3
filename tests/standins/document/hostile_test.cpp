// Damaged and hostile packages: each opens, passing over the bad fragment, or is refused in one line,
// within bounded time and memory, and nothing outside the package is read.
#include <gtest/gtest.h>

#include <limits>

#include "standins/document/model/resolve.h"
#include "standins/document/package/package_error.h"
#include "standins/document/package/zip_writer.h"
#include "standins/document/read/xml_values.h"
#include "tests/standins/document/test_support.h"

namespace standins::document {
namespace {

using testing::A;

// Builds packages by hand, part by part, so that each can be damaged in one chosen way, then opens
// them. Package ties the pieces together: Body wraps the content as a main part, Relationship and
// Relationships write the links, and Nested repeats markup to any depth or count. A fault in the
// main part or the container must end in a PackageError whose text is one line. A fault in a
// secondary part, a style chain, a table or a link must leave the document open with the rest
// intact. The last test goes below documents, to the number parsers and their limits.
constexpr char kWordNamespace[] =
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

std::string Relationships(const std::string& entries) {
  return "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" + entries +
         "</Relationships>";
}

// The type is only the last word of the relationship's address, such as "styles". With external
// set, the target is marked as lying outside the package; otherwise it names a part.
std::string Relationship(const std::string& id, const std::string& type, const std::string& target,
                         bool external = false) {
  return "<Relationship Id=\"" + id +
         "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/" + type +
         "\" Target=\"" + target + "\"" + (external ? " TargetMode=\"External\"" : "") + "/>";
}

std::string Body(const std::string& content) {
  return std::string("<w:document ") + kWordNamespace + "><w:body>" + content + "</w:body></w:document>";
}

/// A package of the main part `document` (at `mainName`) with extra parts and relationships.
std::string Package(const std::string& document, const std::string& documentRelationships = "",
                    std::vector<std::pair<std::string, std::string>> extra = {},
                    const std::string& mainName = "word/document.xml") {
  ZipWriter zip;
  zip.Add("[Content_Types].xml",
          "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>");
  zip.Add("_rels/.rels", Relationships(Relationship("rId1", "officeDocument", mainName)));
  zip.Add(mainName, document);
  // For "word/document.xml" the folder is "word/", and the relationships go to
  // "word/_rels/document.xml.rels". A name without a slash gives an empty folder, since npos + 1
  // wraps to 0.
  const std::string folder = mainName.substr(0, mainName.rfind('/') + 1);
  zip.Add(folder + "_rels/" + mainName.substr(folder.size()) + ".rels", Relationships(documentRelationships));
  // The pairs are bound by non-const reference so that large parts can be moved into the writer.
  for (auto& [name, bytes] : extra) zip.Add(name, std::move(bytes));
  return zip.Finish();
}

// The opening and closing strings are each written depth times around the inner text. With one of
// them empty it serves as a plain repeat, which the table test uses for its columns.
std::string Nested(const std::string& open, const std::string& close, int depth, const std::string& inner) {
  std::string xml;
  for (int i = 0; i < depth; ++i) xml += open;
  xml += inner;
  for (int i = 0; i < depth; ++i) xml += close;
  return xml;
}

std::string CompoundFile(bool encrypted) {
  std::string bytes("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
  bytes.resize(512, '\0');
  if (encrypted) {
    // The name is written as UTF-16, low byte first, so its 16 letters add 32 bytes after the 512
    // of the header.
    for (char c : std::string("EncryptedPackage")) bytes += {c, '\0'};
  }
  return bytes;
}

// The bytes must fail to open, and the message must contain reason; name only labels the case in
// the test's output.
struct Refused {
  const char* name;
  std::string bytes;
  const char* reason;  ///< a part of the one-line reason
};

TEST(Hostile, WhatIsNoPackageIsRefusedInOneLine) {
  const std::string sound = build::DocxBuilder().Paragraph("text").Bytes();
  const std::vector<Refused> cases{
      {"empty", "", "empty"},
      {"text", "just some text", "not a .docx"},
      {"encrypted", CompoundFile(true), "encrypted"},
      {"binary .doc", CompoundFile(false), "binary Word document"},
      {"truncated in its first entry", sound.substr(0, 100), "not a .docx"},
      {"no main part",
       [] {
         // The lambda is called on the spot, so the case holds finished bytes: a valid archive
         // that has no relationships and hence no way to a main part.
         ZipWriter zip;
         zip.Add("[Content_Types].xml", "<Types/>");
         return zip.Finish();
       }(),
       "no main document part"},
      {"malformed main part", Package("<w:document><w:body>"), "not well-formed"},
      {"too deep", Package(Body(Nested("<w:sdt><w:sdtContent>", "</w:sdtContent></w:sdt>", 400, "<w:p/>"))),
       "nests too deeply"},
      {"bomb", Package(Body("<w:p/>" + std::string(8 * 1024 * 1024, ' '))), "inflates beyond"},
      {"not a document", Package("<w:styles " + std::string(kWordNamespace) + "/>"), "not a word-processing"},
  };
  for (const Refused& refused : cases) {
    SCOPED_TRACE(refused.name);
    try {
      Document::Open(refused.bytes);
      // Reached only if Open did not throw. It records a failure without leaving the test, so the
      // remaining cases still run.
      ADD_FAILURE() << "opened";
    } catch (const PackageError& error) {
      const std::string reason = error.what();
      EXPECT_NE(reason.find(refused.reason), std::string::npos) << reason;
      EXPECT_EQ(reason.find('\n'), std::string::npos);
    }
  }
}

TEST(Hostile, APackageCutShortOpensWithTheEntriesItStillHas) {
  // The builder writes the main part early, so a package cut in the middle still holds it whole.
  const std::string sound = build::DocxBuilder().Paragraph("still here").Bytes();
  // A zip archive keeps its directory at the end, so the cut removes it and the entries must be
  // found by their own headers.
  const auto document = Document::Open(sound.substr(0, sound.size() * 2 / 3));
  EXPECT_EQ(document->Main().Text(), u"still here\r");
}

TEST(Hostile, ABadSecondaryPartIsPassedOver) {
  // Padding of the same size makes a main part refused in the test above; in the styles part it
  // must cost only the styles.
  const std::string bomb =
      "<w:styles " + std::string(kWordNamespace) + ">" + std::string(8 * 1024 * 1024, ' ') + "</w:styles>";
  const auto document = Document::Open(
      Package(Body("<w:p><w:r><w:t>kept</w:t></w:r></w:p>"),
              Relationship("s", "styles", "styles.xml") + Relationship("n", "numbering", "numbering.xml"),
              {{"word/styles.xml", bomb}, {"word/numbering.xml", "<w:numbering"}}));
  EXPECT_EQ(document->Main().Text(), u"kept\r");
  // Nothing was kept of the oversized styles part, while the main part's text came through whole.
  EXPECT_TRUE(document->Styles().All().empty());
}

TEST(Hostile, EntitiesAreNeverResolved) {
  // Declares one entity that points at a file and one that holds text. Both must stay in the text
  // as written, while the predefined &amp; still becomes "&".
  const std::string document =
      "<?xml version=\"1.0\"?><!DOCTYPE w:document [<!ENTITY xxe SYSTEM "
      "\"file:///etc/passwd\"><!ENTITY big \"aaaaaaaaaa\">]>" +
      Body("<w:p><w:r><w:t>&xxe;&big;&amp;</w:t></w:r></w:p>");
  const auto opened = Document::Open(Package(document));
  EXPECT_EQ(A(opened->Main().Text()), "&xxe;&big;&\r");
}

TEST(Hostile, StyleLoopsAreCutAndDeepChainsEnd) {
  std::string styles = "<w:styles " + std::string(kWordNamespace) + ">";
  // A, B and C are based on one another in a ring, and D is based on itself.
  for (const auto& [id, base] :
       std::vector<std::pair<std::string, std::string>>{{"A", "B"}, {"B", "C"}, {"C", "A"}, {"D", "D"}}) {
    styles += "<w:style w:type=\"paragraph\" w:styleId=\"" + id + "\"><w:name w:val=\"" + id +
              "\"/><w:basedOn w:val=\"" + base + "\"/><w:rPr><w:b/></w:rPr></w:style>";
  }
  // Makes S1 to S500, each based on the one before. S0 is never defined, so the chain also begins
  // with a base that does not exist.
  for (int i = 0; i < 500; ++i) {
    styles += "<w:style w:type=\"paragraph\" w:styleId=\"S" + std::to_string(i + 1) +
              "\"><w:basedOn w:val=\"S" + std::to_string(i) + "\"/></w:style>";
  }
  styles += "</w:styles>";
  const auto document =
      Document::Open(Package(Body("<w:p><w:pPr><w:pStyle w:val=\"A\"/></w:pPr></w:p><w:p><w:pPr><w:pStyle "
                                  "w:val=\"S500\"/></w:pPr></w:p>"),
                             Relationship("s", "styles", "styles.xml"), {{"word/styles.xml", styles}}));
  for (const auto& style : document->Styles().All()) {
    int32_t depth = 0;
    // The limit does two jobs: it shows that the chain of 500 was shortened, and it ends the walk
    // with a failure if a ring was left uncut.
    for (const Style* up = style->basedOn; up; up = up->basedOn) ASSERT_LT(++depth, 100);
  }
  // Style A sets bold itself, so the value must be found although its bases form a ring.
  EXPECT_EQ(ResolvedRunProperties(*document, *document->Main().ParagraphAt(0), nullptr).bold, true);
  // The result is not looked at; resolving the end of the long chain only has to return.
  ResolvedParagraphProperties(*document, *document->Main().ParagraphAt(1));
}

TEST(Hostile, AbsurdTablesAreBounded) {
  // The opening string is empty, so this yields 5000 columns in a row, each far wider than a page.
  const std::string grid = Nested("", "<w:gridCol w:w=\"99999999999\"/>", 5000, "");
  const std::string cell =
      "<w:tc><w:tcPr><w:gridSpan w:val=\"2000000000\"/><w:vMerge w:val=\"restart\"/></w:tcPr></w:tc>";
  // Each of the 120 levels is a table inside the only cell of the table around it, with an empty
  // paragraph after it.
  const std::string deep = Nested("<w:tbl><w:tr><w:tc>", "<w:p/></w:tc></w:tr></w:tbl>", 120,
                                  "<w:p><w:r><w:t>x</w:t></w:r></w:p>");
  const auto document = Document::Open(Package(
      Body("<w:tbl><w:tblGrid>" + grid + "</w:tblGrid><w:tr>" + cell + "</w:tr></w:tbl><w:tbl/>" + deep)));
  // The first cell has no paragraph in the XML, yet one must exist in the model, since this lookup
  // starts from it.
  const Table& table = *document->Main().ParagraphAt(0)->ContainingCell()->GetRow()->GetTable();
  EXPECT_LE(table.gridTwips.size(), 1024u);
  EXPECT_LE(table.rows[0]->cells[0]->properties.gridSpan, 1024);
  // The paragraph supplied for the empty cell must also be its end mark, as in a cell that was
  // written in full.
  EXPECT_EQ(table.rows[0]->cells[0]->content.LastParagraph()->mark, ParagraphMark::Cell);
  // The first table gives a cell mark and a row mark, and 120 nested levels read in full would
  // give two more each, 242 in all. Staying below that shows that the nesting was cut.
  EXPECT_LT(document->Main().ParagraphCount(), 2 + 2 * 120);
}

TEST(Hostile, LinksOutOfThePackageAreNeverFollowed) {
  const std::string picture =
      "<w:p><w:r><w:drawing><wp:inline "
      "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
      "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
      "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><wp:extent cx=\"1\" cy=\"1\"/>"
      "<wp:docPr id=\"1\" name=\"p\"/><a:graphic><a:graphicData><pic:pic><pic:blipFill><a:blip "
      "r:embed=\"out\"/>"
      "</pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>";
  // The second picture is the first with its relationship "out" replaced by "up". One target is
  // external, and the other is internal but climbs above the package's root.
  const auto document = Document::Open(Package(
      Body(picture + picture.substr(0, picture.find("out")) + "up" + picture.substr(picture.find("out") + 3)),
      Relationship("out", "image", "file:///etc/passwd", true) +
          Relationship("up", "image", "../../../etc/passwd")));
  // Both shapes stay in the document; only their images are absent.
  ASSERT_EQ(document->ShapeList().size(), 2u);
  // The external target is kept as text, so it can be reported without being opened.
  EXPECT_EQ(A(document->ShapeList()[0]->linkedTarget), "file:///etc/passwd");
  EXPECT_TRUE(document->ShapeList()[0]->imagePart.empty());
  EXPECT_TRUE(document->ShapeList()[1]->imagePart.empty());
}

TEST(Hostile, TheMainPartIsFoundThroughItsRelationship) {
  // Neither the folder nor the file name is the usual one, so only the relationship in _rels/.rels
  // can lead to the part.
  const auto document =
      Document::Open(Package(Body("<w:p><w:r><w:t>elsewhere</w:t></w:r></w:p>"), "", {}, "content/main.xml"));
  EXPECT_EQ(document->Main().Text(), u"elsewhere\r");
}

}  // namespace
}  // namespace standins::document

namespace standins::document::xml {
namespace {

// Past the range, a number stops at the last double that its type holds (the sanitizers' build
// reports a conversion beyond it); a length stops at Word's largest, 22 inches, so that sums of
// lengths further on stay in range.
TEST(Hostile, NumbersPastTheRangeOfTheirTypeStopAtItsEnds) {
  // Just below 2^63 doubles lie 1024 apart, so the last one is 2^63 - 1024, which is the int64
  // maximum less 1023.
  constexpr int64_t kLastDoubleBelow2To63 = std::numeric_limits<int64_t>::max() - 1023;
  EXPECT_EQ(Integer("1e30"), kLastDoubleBelow2To63);
  // The lower end needs no such step: -2^63 is itself a double, so the type's minimum is reached
  // exactly.
  EXPECT_EQ(Integer("-1e30"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(Emu("1e300pt"), kLargestEmu);
  // A plain number without a unit is held to the same limit, here from the smallest value that
  // int64 can hold.
  EXPECT_EQ(Emu("-9223372036854775808"), -kLargestEmu);
  EXPECT_EQ(Twips("1e30pt"), kLargestTwips);
  EXPECT_EQ(Twips("-1e308"), -kLargestTwips);
  // An ordinary value passes through unchanged, so the limits touch only what exceeds them.
  EXPECT_EQ(Twips("720"), 720);
}

}  // namespace
}  // namespace standins::document::xml
