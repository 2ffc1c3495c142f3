// Page content: parsed from a file, edited, written back; marked content that left the tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "standins/pdflib/content/colour_text.h"
#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/content/content_edit.h"
#include "standins/pdflib/content/content_operand.h"
#include "standins/pdflib/content/content_words.h"
#include "standins/pdflib/content/content_writer.h"
#include "standins/pdflib/content/floating_objects.h"
#include "standins/pdflib/content/numbered_slots.h"
#include "standins/pdflib/content/resource_namer.h"
#include "standins/pdflib/content/text_layout.h"
#include "standins/pdflib/content/text_runs.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/document_registry.h"
#include "standins/pdflib/documents/document_save.h"
#include "standins/pdflib/documents/page_tree.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/objects/stream_decoding.h"
#include "standins/pdflib/structure/structure_tree.h"
#include "tests/support/pdf_test_files/test_files.h"

namespace standins::pdflib {
namespace {

/// A tagged page as another producer writes it: marked content inside BT, a clip, a TJ array
/// with kerning, an image, a nested artifact.
constexpr const char* kTaggedStream =
    "q 10 10 500 700 re W n\n"
    "BT /P <</MCID 0>> BDC /F1 12 Tf 1 0 0 1 72 700 Tm [(Hel) -20 (lo)] TJ EMC\n"
    "/Span <</MCID 1>> BDC ( there) Tj EMC ET\n"
    "/Artifact <</Type /Pagination>> BDC 0 0 1 rg 72 680 200 2 re f EMC\n"
    "Q\n";

class ContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ObjectStore& objects = document_.Objects();
    page_ = InsertNewPage(document_, -2, {});
    const NodeId font = objects.NewDictionary();
    objects.MakeIndirect(font);
    objects.Put(font, "Type", objects.NewName("Font"));
    objects.Put(font, "Subtype", objects.NewName("Type1"));
    objects.Put(font, "BaseFont", objects.NewName("Helvetica"));
    const NodeId fonts = objects.NewDictionary();
    objects.Put(fonts, "F1", font);
    objects.Put(objects.Get(page_, "Resources"), "Font", fonts);
    objects.SetData(objects.Get(page_, "Contents"), kTaggedStream);
  }
  void TearDown() override { CloseAllDocuments(); }

  ContentCache& Cache() { return document_.Contents(); }
  std::string PageStream() {
    return DecodedData(document_.Objects(), document_.Objects().Get(page_, "Contents"));
  }

  /// `content` as written after parsing it on a new page with the same resources.
  std::string Rewritten(const std::string& content) {
    ObjectStore& objects = document_.Objects();
    const NodeId page = InsertNewPage(document_, -2, {});
    objects.Put(page, "Resources", objects.Get(page_, "Resources"));
    objects.SetData(objects.Get(page, "Contents"), content);
    ResourceNamer names(objects, page);
    return WriteContentStream({Cache(), objects, names, nullptr}, Cache().PageContent(page));
  }

  /// The container with an MCID on the page.
  PageObjectId Mcid(int32_t mcid) { return Cache().FindContainer(page_, mcid); }

  Document& document_ = CreateDocument();
  NodeId page_ = kNullNode;
  pdflib_test::ScratchFolder folder_;
};

// Kept operator text is read as words between any white space; only a whole word is a number.
// A real keeps its spelling and reads as the number it spells, signs and bare points included.
TEST(ContentOperands, RealsReadAsTheNumberTheySpell) {
  const std::pair<const char*, double> cases[] = {
      {"1.5", 1.5},    {".5", 0.5},    {"-.5", -0.5}, {"5.", 5.0},
      {"+2.25", 2.25}, {"-0.0", -0.0}, {"0.1", 0.1},  {"123456.789012", 123456.789012},
  };
  for (const auto& [spelling, value] : cases) {
    const ContentOperand real = ContentOperand::Real(spelling);
    EXPECT_EQ(real.Number(), value) << spelling;
    EXPECT_EQ(real.Unparse(), spelling);
  }
}

TEST(ContentWords, SplitAtEveryWhiteSpaceAndReadOnlyWholeNumbers) {
  ContentWords words(" \t0.5\n1e1\r\f/CS0\vcs 2x -.25 \t");
  std::vector<std::string> read;
  for (std::string word; words.Next(word);) read.push_back(word);
  EXPECT_EQ(read, (std::vector<std::string>{"0.5", "1e1", "/CS0", "cs", "2x", "-.25"}));
  EXPECT_EQ(WordNumber("1e1"), 10.0);
  EXPECT_EQ(WordNumber("-.25"), -0.25);
  EXPECT_EQ(WordNumber("2x"), std::nullopt);
  EXPECT_EQ(WordNumber("cs"), std::nullopt);

  const ColourValue colour = ParseColour("/CS0 cs 0.1 0.2 scn 1 0 0 rg");
  EXPECT_EQ(colour.space, "DeviceRGB");
  EXPECT_EQ(colour.components, (std::vector<double>{1, 0, 0}));
  EXPECT_EQ(ParseColour("/Sep cs 0.5 scn").space, "Sep");
  EXPECT_EQ(ParseColour("/Sep cs 0.5 scn").components, std::vector<double>{0.5});
}

TEST_F(ContentTest, ParsesContainersInsideTextAndKeepsRunsApart) {
  const ContentId content = Cache().PageContent(page_);
  ASSERT_EQ(ObjectCount(Cache(), content), 3);  // P, Span, Artifact
  const PageObjectId paragraph = Mcid(0);
  const PageObjectId span = Mcid(1);
  ASSERT_NE(paragraph, kNoPageObject);
  ASSERT_NE(span, kNoPageObject);
  const ContentId inner = Cache().Container(paragraph).content;
  const PageObjectId text = ObjectAtIndex(Cache(), inner, 0);
  const TextRun& run = RunAtIndex(Cache(), text, 0);
  EXPECT_EQ(run.Bytes(), "Hello");
  EXPECT_EQ(run.paint->clips.size(), 1u);
  // The span's run starts where the kerned "Hello" ends, from Helvetica's widths.
  const PageObjectId spanText = ObjectAtIndex(Cache(), Cache().Container(span).content, 0);
  const double helloWidth = (722 + 556 + 222 + 222 + 556) * 12 / 1000.0 + 20 * 12 / 1000.0;
  EXPECT_NEAR(RunAtIndex(Cache(), spanText, 0).matrix.e, 72 + helloWidth, 0.01);
}

// A run starts where the run before it ended unless the text position was set anew between
// them; "xx" is 10 units wide in Helvetica at size 10.
TEST_F(ContentTest, ARunStartsAfterTheRunBeforeUnlessTheTextIsPlacedAnew) {
  struct Case {
    const char* content;
    double x;  // where the last run starts
    double y;
  };
  const Case cases[] = {
      {"BT /F1 10 Tf 5 7 Td (xx) Tj (x) Tj ET", 5 + 10, 7},
      {"BT /F1 10 Tf (xx) Tj 1 0 0 1 40 50 Tm (x) Tj ET", 40, 50},
      {"BT /F1 10 Tf 5 7 Td (xx) Tj 0 -12 Td (x) Tj ET", 5, -5},
      {"BT /F1 10 Tf 12 TL (xx) Tj T* (x) Tj ET", 0, -12},
      {"BT /F1 10 Tf q (xx) Tj Q /F1 10 Tf (x) Tj ET", 10, 0},
      {"BT /F1 10 Tf /P BMC (xx) Tj EMC /Span BMC (x) Tj EMC ET", 10, 0},
  };
  ObjectStore& objects = document_.Objects();
  for (const Case& c : cases) {
    const NodeId page = InsertNewPage(document_, -2, {});
    objects.Put(page, "Resources", objects.Get(page_, "Resources"));
    objects.SetData(objects.Get(page, "Contents"), c.content);
    ContentId content = Cache().PageContent(page);
    PageObjectId last = ObjectAtIndex(Cache(), content, ObjectCount(Cache(), content) - 1);
    if (Cache().Object(last).kind == PageObjectKind::kContainer) {
      content = Cache().Container(last).content;
      last = ObjectAtIndex(Cache(), content, ObjectCount(Cache(), content) - 1);
    }
    const auto& runs = std::get<TextBody>(Cache().Object(last).body).runs;
    ASSERT_FALSE(runs.empty()) << c.content;
    EXPECT_EQ(runs.back().Bytes(), "x") << c.content;
    EXPECT_NEAR(runs.back().matrix.e, c.x, 0.01) << c.content;
    EXPECT_NEAR(runs.back().matrix.f, c.y, 0.01) << c.content;
  }
}

TEST_F(ContentTest, WritingBackUnchangedContentLeavesTheStreamAlone) {
  Cache().PageContent(page_);
  const NodeId before = document_.Objects().Get(page_, "Contents");
  Cache().WriteBack(page_);
  EXPECT_EQ(document_.Objects().Get(page_, "Contents"), before);
  EXPECT_EQ(PageStream(), kTaggedStream);
}

// The first change gives the page a stream of its own at once; later changes write into that
// stream rather than leave one stream behind in the document per write-back, once a reader of
// the streams asks for what waits. The source stream stays.
TEST_F(ContentTest, LaterWriteBacksReuseThePagesOwnStream) {
  ObjectStore& objects = document_.Objects();
  const NodeId source = objects.Get(page_, "Contents");
  const ContentId content = Cache().PageContent(page_);
  RemoveObjectAt(Cache(), content, 2);  // the artifact
  Cache().WriteBack(page_);
  const NodeId own = objects.Get(page_, "Contents");
  EXPECT_NE(own, source);
  EXPECT_EQ(DecodedData(objects, source), kTaggedStream);
  EXPECT_EQ(PageStream().find("Artifact"), std::string::npos);

  RemoveObjectAt(Cache(), content, 1);  // the span
  Cache().WriteBack(page_);
  Cache().WriteWaitingBack();
  EXPECT_EQ(objects.Get(page_, "Contents"), own);
  EXPECT_EQ(PageStream().find("MCID 1"), std::string::npos);
  EXPECT_NE(PageStream().find("MCID 0"), std::string::npos);
}

// Writing every page back, as a save does first, stores the pages' own streams deflated, those
// of pages unchanged since an earlier write-back too: the file holds them so, and the store
// keeps the smaller bytes meanwhile.
TEST_F(ContentTest, WritingEveryPageBackStoresThePagesOwnStreamsDeflated) {
  ObjectStore& objects = document_.Objects();
  const ContentId content = Cache().PageContent(page_);
  const auto deflated = [&] {
    const NodeId contents = objects.Get(page_, "Contents");
    return objects.Stream(contents).encoded && objects.NameAt(contents, "Filter") == AtomOf("FlateDecode");
  };
  RemoveObjectAt(Cache(), content, 2);  // the artifact
  Cache().WriteBack(page_);
  EXPECT_FALSE(deflated());
  Cache().WriteBackAll();
  EXPECT_TRUE(deflated()) << "unchanged since its write-back";
  EXPECT_EQ(PageStream().find("Artifact"), std::string::npos) << PageStream();

  RemoveObjectAt(Cache(), content, 1);  // the span
  Cache().WriteBackAll();
  EXPECT_TRUE(deflated()) << "changed";
  EXPECT_EQ(PageStream().find("MCID 1"), std::string::npos) << PageStream();
  EXPECT_NE(PageStream().find("MCID 0"), std::string::npos) << PageStream();

  const std::string path = folder_.File("deflated.pdf");
  SaveDocument(document_, path, {});
  EXPECT_TRUE(pdflib_test::QpdfCheckIsClean(path));
  EXPECT_NE(pdflib_test::Run("qpdf --qdf --object-streams=disable '" + path + "' -").output.find(" Tf "),
            std::string::npos);
}

// Pages written back in numbers are deflated together long before the save, so that the store
// does not hold every page's new bytes unencoded meanwhile.
TEST_F(ContentTest, PagesWrittenBackInNumbersAreStoredDeflatedBeforeTheSave) {
  ObjectStore& objects = document_.Objects();
  std::vector<NodeId> pages;
  for (size_t index = 0; index < kPagesDeflatedAtOnce; ++index) {
    const NodeId page = InsertNewPage(document_, -2, {});
    objects.Put(page, "Resources", objects.Get(page_, "Resources"));
    objects.SetData(objects.Get(page, "Contents"), kTaggedStream);
    RemoveObjectAt(Cache(), Cache().PageContent(page), 2);  // the artifact
    Cache().WriteBack(page);
    pages.push_back(page);
  }
  for (NodeId page : pages) {
    const NodeId contents = objects.Get(page, "Contents");
    EXPECT_TRUE(objects.Stream(contents).encoded);
    const std::string written = DecodedData(objects, contents);
    EXPECT_EQ(written.find("Artifact"), std::string::npos) << written;
    EXPECT_NE(written.find("MCID 1"), std::string::npos) << written;
  }
}

TEST_F(ContentTest, AnInlineImageIsWrittenWithExactlyItsData) {
  document_.Objects().SetData(document_.Objects().Get(page_, "Contents"),
                              std::string("BI /W 2 /H 1 /CS /G /BPC 8 ID \x10\x20 EI\n"));
  ResourceNamer names(document_.Objects(), page_);
  const std::string written =
      WriteContentStream({Cache(), document_.Objects(), names, nullptr}, Cache().PageContent(page_));
  // The two data bytes and one separator: the white space before EI is no part of the data.
  EXPECT_NE(written.find(std::string("ID \x10\x20\nEI")), std::string::npos) << written;
}

TEST_F(ContentTest, AnOperatorInsideAPropertyListReadsAsAnAbsentKey) {
  // A damaged stream: an operator where a value should be, and a key without a value.
  document_.Objects().SetData(document_.Objects().Get(page_, "Contents"),
                              "/P <</MCID 0 /Lang Tj /Odd>> BDC 0 0 m 1 1 l S EMC");
  ResourceNamer names(document_.Objects(), page_);
  const std::string written =
      WriteContentStream({Cache(), document_.Objects(), names, nullptr}, Cache().PageContent(page_));
  EXPECT_NE(written.find("/P <</MCID 0 >> BDC"), std::string::npos) << written;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// What the writer writes reads back as itself, also from damaged content.
TEST_F(ContentTest, DamagedContentIsWrittenSoThatItReadsBackAsItself) {
  struct Case {
    std::string content;
    std::string written;  // a piece that the first writing holds `count` times
    size_t count;
  };
  const Case cases[] = {
      // A Tf without a font name, or with an empty one, leaves the font as it was.
      {"BT /F1 9 Tf (a) Tj 5 Tf (b) Tj / 5 Tf (c) Tj ET", "/F1 9 Tf", 3},
      // The runs after a Q inside BT go into a text object of their own, without the font.
      {"BT q /F1 9 Tf (a) Tj Q (b) Tj ET", "BT", 2},
      // The second run sets only the state that the first did not.
      {"BT /F1 9 Tf /GS1 gs (a) Tj /GS2 gs (b) Tj ET", "/GS1 gs", 1},
      // Clips under a matrix are written in page space: a singular matrix, one that is singular
      // once written, one whose inverse needs more than five decimals.
      {"1 0 0 0 5 5 cm 0 0 m 1 1 l W n 0 0 m 5 5 l S", "5 5 m 6 5 l W n", 1},
      {"0.000001 0 0 0.000001 0 0 cm 0 0 10 10 re W n 0 0 m 5 5 l S",
       "0 0 m 0.00001 0 l 0.00001 0.00001 l 0 0.00001 l h W n", 1},
      {"101 0 0 5 5 0 cm 0 0 m 1 1 l W n 0 0 m 5 5 l S", "5 0 m 106 5 l W n", 1},
      // A name that reads as one with a zero byte cannot be written: the operator has none.
      {"BT /F1 9 Tf /GS1 gs (a) Tj /#GS2 gs (b) Tj ET", " gs", 1},
      {"/P <</#CID 0 /Lang /#GS /Alt (x)>> BDC 0 0 m 1 1 l S EMC", "/P <</Alt <78> >> BDC", 1},
      // A render mode outside the modes leaves the mode as it was.
      {"BT /F1 9 Tf 2 Tr (a) Tj 5555555555555555 Tr (b) Tj -1 Tr (c) Tj 8 Tr (d) Tj ET", " Tr", 1},
      // A whole number too large for an integer stays a real.
      {"100000000000000000000.5 0 0 1 0 0 cm 0 0 m 1 1 l S", "100000000000000000000.0 0 0 1 0 0 cm", 1},
      // Operands of cs that read like the operator, and a colour that reads like a space.
      {"(q cs) cs 1 sc 0 0 m 1 1 l f", "(q cs) cs 1 sc", 1},
      {"/A cs (x cs) sc 0 0 m 1 1 l f 1 sc 0 0 m 1 1 l f", "/A cs 1 sc", 1},
  };
  for (const Case& c : cases) {
    const std::string once = Rewritten(c.content);
    EXPECT_EQ(Rewritten(once), once) << c.content;
    EXPECT_EQ(Count(once, c.written), c.count) << c.content << "\n" << once;
  }
}

// qpdf ends inline image data at an "EI" that a delimiter follows, unless binary data (the next
// image's, say) follows within ten tokens. Each image is written so that it ends where it was read.
TEST_F(ContentTest, InlineImagesAreWrittenSoThatTheyEndWhereTheyWereRead) {
  struct Case {
    std::string content;
    std::string written;  // a piece that the first writing holds `count` times
    size_t count;
  };
  const Case cases[] = {
      // Data that holds an "EI" that could end it is written as hexadecimal, in front of the
      // image's own filters.
      {"BI /W 2 /H 1 /CS /G /BPC 8 ID \x10 EIEI\n0 0 m 1 1 l S", "/F /AHx ID 10204549>\nEI", 1},
      {"BI /W 2 /H 1 /CS /G /BPC 8 ID \x10 EIEI\n0 PC - :D \x10\xa0"
       "EIEI\n0 \xcf m S\n",
       "/F /AHx ID 1020454945490A30205043202D203A442010A04549>\nEI", 1},
      {"BI /W 2 /H 1 /BPC 8 /F /Fl /DP <</Predictor 1>> ID \x10 EI \x01\x02 EI\n",
       "/W 2 /H 1 /BPC 8 /F [ /AHx /Fl ] /DP [ null << /Predictor 1 >> ] ID 10204549200102>", 1},
      // An "EI" that runs on into other bytes ends nothing: the data stays as it was.
      {"BI /W 2 /H 1 /CS /G /BPC 8 ID EIEx EI\n", "ID EIEx\nEI", 1},
      // An image without the entries every image has cannot be drawn: left out, it cannot come
      // so close behind another that its data is taken for the other's.
      {"BI /W 1 /H 1 /CS /G /BPC 8 ID \x01 EI aa bb cc dd ee ff gg hh ii jj BI /W 1 ID \x03 EI", "BI", 1},
      {"BI /W 1 /H 1 /CS /G /BPC 8 ID \x01 EI aa bb cc dd ee ff gg hh ii jj BI /W 1 /H 1 /BPC 8 ID \x03 EI",
       "ID \x03\nEI", 1},
      {"BI /W 2 /H3 G /B ID \x10 EIEI\n0 0 m 1 1 l S", "BI", 0},
      {"BI /W /H 1 /BPC 8 ID \x10 EI", "BI", 0},
      {"EI", "EI", 0},
  };
  for (const Case& c : cases) {
    const std::string once = Rewritten(c.content);
    EXPECT_EQ(Rewritten(once), once) << c.content;
    EXPECT_EQ(Count(once, c.written), c.count) << c.content << "\n" << once;
  }
}

// Content as writers make it is read by our own tokenizer or from qpdf's tokens; a stray bracket
// at its end sends the whole stream through qpdf's parser, which adds nothing else: the readings
// must agree.
TEST_F(ContentTest, PlainContentReadsAsQpdfsParserReadsIt) {
  const std::string cases[] = {
      "BT /F1 9 Tf 1 0 0 1 72 700 Tm [<0001> -12.5 <0002> 3 (a\\)b)] TJ [] TJ (x) Tj ET",
      "/Artifact <</Type /Pagination /BBox [72 742.572 540 756] /Alt (a b) /On true>> BDC 0 0 m S EMC",
      "/P <</MCID 3>> BDC BT /F1 9 Tf -.5 Tc 3. Tw (x) ' 1 2 (y) \" ET EMC",
      "2 w [3 1] 0 d 1 J /A#20b gs 0 0 10 10 re W* n 0.5 0 0 RG 0 0 m 1 1 l S",
      "BI /W 2 /H 1 /CS /G /BPC 8 ID \x10\x20 EI\n/Im1 Do /Fm1 Do",
      "% a comment\n/GS1 gs /Pattern cs /P1 scn 0 0 5 5 re f",
      // Numbers, strings and names at the edges of what the reader of simple content takes.
      "-0 007 +5 -.5 5. .5 1 0 0 1 cm 0 0 m 1.5.2 1e5 l - 3 l S",
      "BT /F1 9 Tf [<00ff> 5 <> <ABC> <00 01> (a\nb) (\r) (a(b)c)] TJ (x\ry) Tj <0a0B> Tj ET",
      "/P <</MCID 007 /On false /Off true /K [1 -2.5 /N (s) <4142>] /Z null>> BDC EMC",
      "/P <</MCID 1 /MCID 2>> BDC EMC /Span <<>> BDC EMC /Q <</A [[1]]>> BDC EMC",
      "0 0 m 99999999999999999999 1 l S /Ω gs BT /F1 9 Tf 3 TL (a) Tj T* (b) Tj ET",
      std::string("0 0 m 1 1 l S\0q Q", 18),
  };
  for (const std::string& content : cases) {
    EXPECT_EQ(Rewritten(content), Rewritten(content + " ]")) << content;
  }
}

// A long stream is tokenized in pieces; the pieces join into what qpdf's parser reads of the whole,
// though strings, arrays, property lists and comments run over line ends, and an operator's
// operands over a cut.
TEST_F(ContentTest, LongContentReadInPiecesReadsAsQpdfsParserReadsIt) {
  std::string content = "BT /F1 9 Tf\n";
  for (int line = 0; line < 400; ++line) {
    content += "/P <</MCID " + std::to_string(line) + "\n/Alt (a\nb\\)\n)>> BDC\n";
    content += "1 0 0 1 72 " + std::to_string(line) + " Tm [(x\ny) -20\n<0001\n0002>] TJ % (\n";
    content += "EMC\n";
    // Operands on the line before their operator, after a long line that holds no place to cut.
    content += "/Span <</MCID " + std::to_string(400 + line) + " /Alt (" + std::string(80, 'z') +
               ")>> BDC 1 0 0 1 72 " + std::to_string(line) + "\nTm (z) Tj EMC\n";
  }
  content += "ET\n";
  ASSERT_GT(content.size(), 20000u);
  const std::string pieces = Rewritten(content);
  EXPECT_EQ(pieces, Rewritten(content + " ]"));
  EXPECT_EQ(Count(pieces, "BDC"), 800u);
  EXPECT_EQ(Count(pieces, "<7A> Tj"), 400u);
}

// A colour set again to what it was leaves the objects after it drawing with the same paint, and
// a run that follows one with the same paint does not set it again.
TEST_F(ContentTest, ObjectsDrawnWithTheSamePaintShareIt) {
  const std::string content =
      "0 0 1 rg 0 0 m 1 1 l f 0 0 1 rg 0 0 m 2 2 l f 1 0 0 rg 0 0 m 3 3 l f\n"
      "BT /F1 9 Tf 0 0 1 rg (a) Tj 0 0 1 rg (b) Tj ET";
  ObjectStore& objects = document_.Objects();
  objects.SetData(objects.Get(page_, "Contents"), content);
  const ContentId page = Cache().PageContent(page_);
  auto paintOf = [&](size_t index) {
    return Cache().Object(ObjectAtIndex(Cache(), page, index)).paint.get();
  };
  EXPECT_EQ(paintOf(0), paintOf(1));
  EXPECT_NE(paintOf(0), paintOf(2));
  const auto& runs = std::get<TextBody>(Cache().Object(ObjectAtIndex(Cache(), page, 3)).body).runs;
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].paint.get(), paintOf(0));
  EXPECT_EQ(runs[1].paint.get(), paintOf(0));
  EXPECT_EQ(Count(Rewritten(content), "0 0 1 rg"), 3u);
}

TEST_F(ContentTest, ASplitRunStaysWhereItWasDrawn) {
  const PageObjectId text = ObjectAtIndex(Cache(), Cache().Container(Mcid(0)).content, 0);
  const Quad whole =
      RunQuad(Cache().Metrics(RunAtIndex(Cache(), text, 0).font.font), RunAtIndex(Cache(), text, 0));
  SplitRunAtCharacter(Cache(), text, 2);
  ASSERT_EQ(TextOf(Cache(), text).runs.size(), 2u);
  const TextRun& first = RunAtIndex(Cache(), text, 0);
  const TextRun& second = RunAtIndex(Cache(), text, 1);
  EXPECT_EQ(first.Bytes() + second.Bytes(), "Hello");
  const FontMetrics& metrics = Cache().Metrics(first.font.font);
  EXPECT_NEAR(RunQuad(metrics, first)[0].x, whole[0].x, 1e-9);
  EXPECT_NEAR(RunQuad(metrics, second)[1].x, whole[1].x, 1e-9);
  EXPECT_EQ(FirstCharacterOf(Cache(), text, 1), 2);
  RemoveRuns(Cache(), text, false, 0, 1);
  EXPECT_EQ(RunAtIndex(Cache(), text, 0).Bytes(), "llo");
}

TEST_F(ContentTest, ContentThatLeftTheTreeIsSavedAsAnArtifactWithoutItsMcid) {
  const NodeId root = StructureRoot(document_, true);
  const NodeId paragraph = CreateElement(document_, AtomOf("P"));
  InsertElementKid(document_, root, paragraph, 0x7FFFFFFE);
  // The file's MCIDs 0 and 1: only the span's reaches the tree, under the paragraph.
  InsertMarkedContentKid(document_, paragraph, page_, Mcid(1), 0x7FFFFFFE);
  Cache().WriteBackAll();
  const std::string path = folder_.File("artifact.pdf");
  SaveDocument(document_, path, {});
  const std::string stream = PageStream();
  EXPECT_EQ(stream.find("/MCID 0"), std::string::npos) << stream;
  EXPECT_NE(stream.find("/Artifact BMC"), std::string::npos) << stream;
  EXPECT_NE(stream.find("/Span <</MCID 1 >> BDC"), std::string::npos) << stream;
  EXPECT_TRUE(pdflib_test::QpdfCheckIsClean(path));
}

// A save lets go of the parsed pages; the next use reads the page from what the save wrote, so
// the tree's marked content is found again, and edits after the save reach the next one.
TEST_F(ContentTest, APageUsedAfterASaveIsReadFromWhatTheSaveWrote) {
  const NodeId span = CreateElement(document_, AtomOf("Span"));
  InsertElementKid(document_, StructureRoot(document_, true), span, 0x7FFFFFFE);
  InsertMarkedContentKid(document_, span, page_, Mcid(1), 0x7FFFFFFE);
  const ContentId before = Cache().PageContent(page_);
  const PageObjectId spanBefore = Mcid(1);
  const PageObjectId textBefore = ObjectAtIndex(Cache(), Cache().Container(Mcid(0)).content, 0);
  const uint32_t keptRun = Cache().KeepRun(RunAtIndex(Cache(), textBefore, 0));
  SaveDocument(document_, folder_.File("first.pdf"), {});
  const std::string saved = PageStream();
  // What was let go of is named still, by empty values; numbers never given out stay unknown.
  EXPECT_TRUE(Cache().ContentOf(before).objects.empty());
  EXPECT_EQ(std::get_if<ContainerBody>(&Cache().Object(spanBefore).body), nullptr);
  EXPECT_TRUE(Cache().KeptRun(keptRun).pieces.empty());
  EXPECT_THROW(Cache().KeptRun(keptRun + 1), HostError);

  const ContentId after = Cache().PageContent(page_);
  EXPECT_NE(after, before);
  const PageObjectId spanAfter = Mcid(1);
  ASSERT_NE(spanAfter, kNoPageObject);
  EXPECT_NE(spanAfter, spanBefore);
  EXPECT_EQ(Mcid(0), kNoPageObject);  // saved as an artifact without its MCID
  EXPECT_EQ(Cache().AssignMcid(NewContainer(Cache(), AtomOf("Span"), kNullNode), page_), 2);
  EXPECT_EQ(PageStream(), saved);

  const auto& objects = Cache().ContentOf(after).objects;
  const auto at = std::find(objects.begin(), objects.end(), spanAfter);
  ASSERT_NE(at, objects.end());
  RemoveObjectAt(Cache(), after, static_cast<int32_t>(at - objects.begin()));
  const std::string path = folder_.File("second.pdf");
  SaveDocument(document_, path, {});
  EXPECT_EQ(PageStream().find("/Span <</MCID 1 >> BDC"), std::string::npos) << PageStream();
  EXPECT_TRUE(pdflib_test::QpdfCheckIsClean(path));
}

// A number let go of names an empty value each time it is asked for: the question keeps nothing
// for it, so what a caller writes through a stale handle neither lasts nor costs room.
TEST_F(ContentTest, ReleasedNumbersNameEmptyValuesThatKeepNothing) {
  const ContentId content = Cache().PageContent(page_);
  const PageObjectId span = Mcid(1);
  const PageObject spanCopy = Cache().Object(span);
  Cache().ReleasePageObjects();

  Cache().ContentOf(content).objects.push_back(span);
  Cache().Object(span) = spanCopy;
  EXPECT_TRUE(Cache().ContentOf(content).objects.empty());
  EXPECT_EQ(std::get_if<ContainerBody>(&Cache().Object(span).body), nullptr);
  EXPECT_THROW(Cache().Container(span), HostError);
}

// A tagging that takes parsed objects out of the page leaves them behind; once nobody holds the
// page they go, with what only they held, while the page's tree, objects placed elsewhere and
// containers that the structure tree reaches by MCID stay.
TEST_F(ContentTest, ParsedObjectsLeftOutOfThePageGoWhenTheLastHoldEnds) {
  const ContentId content = Cache().AcquirePage(page_);
  const PageObjectId tagged = Mcid(0);
  const PageObjectId span = Mcid(1);
  const PageObjectId artifact = ObjectAtIndex(Cache(), content, 2);
  const PageObjectId path = ObjectAtIndex(Cache(), Cache().Container(artifact).content, 0);
  ASSERT_NE(std::get_if<PathBody>(&Cache().Object(path).body), nullptr);
  const PageObjectId spanText = ObjectAtIndex(Cache(), Cache().Container(span).content, 0);
  const PageObjectId kept = NewContainer(Cache(), AtomOf("Span"), kNullNode);
  RemoveObjectAt(Cache(), content, 2);
  RemoveObjectAt(Cache(), Cache().Container(span).content, 0);
  InsertObject(Cache(), Cache().Container(kept).content, 0x7FFFFFFE, spanText);
  RemoveObjectAt(Cache(), content, 0);

  Cache().AcquirePage(page_);
  Cache().ReleasePage(page_);
  EXPECT_NE(std::get_if<ContainerBody>(&Cache().Object(artifact).body), nullptr) << "still held";

  Cache().ReleasePage(page_);
  EXPECT_EQ(std::get_if<ContainerBody>(&Cache().Object(artifact).body), nullptr);
  EXPECT_EQ(std::get_if<PathBody>(&Cache().Object(path).body), nullptr);
  EXPECT_EQ(Cache().Container(tagged).mcid, 0);
  EXPECT_EQ(Cache().FindContainer(page_, 0), tagged);
  EXPECT_EQ(Cache().Container(span).mcid, 1);
  EXPECT_EQ(RunCharacters(Cache(), RunAtIndex(Cache(), spanText, 0)), 6);  // " there"
  EXPECT_EQ(Cache().PageContent(page_), content);

  // A later hold finds the parse looked over: what the page gives up from then on stays.
  Cache().AcquirePage(page_);
  RemoveObjectAt(Cache(), content, 0);
  Cache().ReleasePage(page_);
  EXPECT_EQ(Cache().Container(span).mcid, 1);
}

// A content given to another container stays with it when the parsed container it came from goes.
TEST_F(ContentTest, AContentGivenToAnotherContainerOutlivesTheParsedOne) {
  const ContentId content = Cache().AcquirePage(page_);
  const PageObjectId artifact = ObjectAtIndex(Cache(), content, 2);
  const ContentId inner = Cache().Container(artifact).content;
  const PageObjectId path = ObjectAtIndex(Cache(), inner, 0);
  const PageObjectId wrapper = NewContainer(Cache(), AtomOf("Artifact"), kNullNode);
  Cache().GiveContent(wrapper, inner);
  RemoveObjectAt(Cache(), content, 2);
  Cache().ReleasePage(page_);
  EXPECT_EQ(std::get_if<ContainerBody>(&Cache().Object(artifact).body), nullptr);
  ASSERT_EQ(ObjectCount(Cache(), Cache().Container(wrapper).content), 1);
  EXPECT_NE(std::get_if<PathBody>(&Cache().Object(path).body), nullptr);
}

// Objects made without a document move into the first one they meet; the floating originals
// go with the move, but one that a floating content still holds stays for that content.
TEST_F(ContentTest, FloatingOriginalsGoOnceMovedUnlessAFloatingContentHoldsThem) {
  ContentCache& floating = FloatingDocument().Contents();
  const auto newPath = [&] {
    return floating.NewObject({PageObjectKind::kPath, Matrix{}, nullptr, PathBody("0 0 m 9 9 l", "S")});
  };
  const PageObjectId container = NewContainer(floating, AtomOf("P"), kNullNode);
  const PageObjectId inside = newPath();
  floating.AppendObject(floating.Container(container).content, inside);
  const PageObjectId shared = newPath();
  const ContentId holder = floating.NewContent();
  floating.AppendObject(holder, shared);

  const PageObjectId moved = AdoptObject(document_, container);
  const PageObjectId movedShared = AdoptObject(document_, shared);
  EXPECT_EQ(std::get_if<ContainerBody>(&floating.Object(container).body), nullptr);
  EXPECT_EQ(std::get_if<PathBody>(&floating.Object(inside).body), nullptr);
  EXPECT_NE(std::get_if<PathBody>(&floating.Object(shared).body), nullptr) << "a floating content holds it";
  ASSERT_EQ(ObjectCount(Cache(), Cache().Container(moved).content), 1);
  EXPECT_NE(std::get_if<PathBody>(
                &Cache().Object(ObjectAtIndex(Cache(), Cache().Container(moved).content, 0)).body),
            nullptr);
  EXPECT_EQ(ForwardedObject(container)->id, moved);

  // Moving the holding content lets the original go; the content names the copy moved before.
  const ContentId movedHolder = AdoptContent(document_, holder);
  EXPECT_EQ(std::get_if<PathBody>(&floating.Object(shared).body), nullptr);
  EXPECT_EQ(ObjectAtIndex(Cache(), movedHolder, 0), movedShared);
}

// Runs kept for a caller while it works on pages go once it holds no page; runs kept before
// stay.
TEST_F(ContentTest, RunsKeptWhilePagesAreHeldGoWithTheLastHold) {
  const auto firstRun = [&] {
    return RunAtIndex(Cache(), ObjectAtIndex(Cache(), Cache().Container(Mcid(0)).content, 0), 0);
  };
  Cache().PageContent(page_);
  const uint32_t before = Cache().KeepRun(firstRun());
  const NodeId other = InsertNewPage(document_, -2, {});
  Cache().AcquirePage(other);
  Cache().AcquirePage(page_);
  const uint32_t during = Cache().KeepRun(firstRun());
  Cache().ReleasePage(page_);
  EXPECT_FALSE(Cache().KeptRun(during).pieces.empty()) << "another page is still held";
  Cache().ReleasePage(other);
  EXPECT_TRUE(Cache().KeptRun(during).pieces.empty());
  EXPECT_FALSE(Cache().KeptRun(before).pieces.empty());
  EXPECT_THROW(Cache().KeptRun(during + 1), HostError);
}

// Each value has room of its own: one let go of is empty at once, and the numbers before the
// first one still held cost nothing.
TEST(NumberedSlots, LetsGoOfOneValueAndKeepsTheOthers) {
  NumberedSlots<std::string> slots(1);
  const uint32_t first = slots.Add("first");
  const uint32_t second = slots.Add("second");
  const uint32_t third = slots.Add("third");
  slots.Release(second);
  EXPECT_EQ(slots.At(second), "");
  EXPECT_EQ(slots.At(first), "first");
  slots.Release(first);
  slots.Release(first);
  EXPECT_EQ(slots.At(first), "");
  EXPECT_EQ(slots.At(third), "third");
  EXPECT_TRUE(slots.Holds(first));
  EXPECT_EQ(slots.Add("fourth"), third + 1);
  EXPECT_FALSE(slots.Holds(third + 2));
}

TEST_F(ContentTest, AContainerHoldingTaggedContainersLosesItsMcidOnWriteBack) {
  const PageObjectId outer = Mcid(0);
  const PageObjectId inner = NewContainer(Cache(), AtomOf("Span"), kNullNode);
  const NodeId span = CreateElement(document_, AtomOf("Span"));
  InsertElementKid(document_, StructureRoot(document_, true), span, 0x7FFFFFFE);
  InsertMarkedContentKid(document_, span, page_, inner, 0x7FFFFFFE);
  InsertObject(Cache(), Cache().Container(outer).content, 0x7FFFFFFE, inner);
  Cache().WriteBack(page_);
  const std::string stream = PageStream();
  EXPECT_EQ(stream.find("/MCID 0"), std::string::npos) << stream;
  EXPECT_NE(stream.find("/P BMC"), std::string::npos) << stream;
  EXPECT_NE(stream.find("/MCID " + std::to_string(Cache().Container(inner).mcid)), std::string::npos)
      << stream;
}

TEST_F(ContentTest, APropertyListThatIsAnObjectOfTheFileIsWrittenByName) {
  ObjectStore& objects = document_.Objects();
  const NodeId group = objects.NewDictionary();
  objects.MakeIndirect(group);
  objects.Put(group, "Type", objects.NewName("OCG"));
  const NodeId membership = objects.NewDictionary();
  objects.MakeIndirect(membership);
  objects.Put(membership, "Type", objects.NewName("OCMD"));
  const NodeId groups = objects.NewArray();
  objects.Append(groups, group);
  objects.Put(membership, "OCGs", groups);
  const PageObjectId container = NewContainer(Cache(), AtomOf("OC"), membership);
  InsertObject(Cache(), Cache().PageContent(page_), 0x7FFFFFFE, container);
  Cache().WriteBack(page_);
  const std::string stream = PageStream();
  EXPECT_NE(stream.find("/OC /oc1 BDC"), std::string::npos) << stream;
  EXPECT_EQ(stream.find("OCMD"), std::string::npos) << stream;
  const NodeId named = objects.Get(objects.Get(objects.Get(page_, "Resources"), "Properties"), "oc1");
  EXPECT_EQ(named, membership);
  const std::string path = folder_.File("named.pdf");
  SaveDocument(document_, path, {});
  EXPECT_TRUE(pdflib_test::QpdfCheckIsClean(path));
}

}  // namespace
}  // namespace standins::pdflib
