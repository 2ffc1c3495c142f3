// What the model keeps of the main part once it is read: the copies outlive the parsed part, keep
// their shape and identity where saving relies on them, and a save writes back what the file had.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <memory>
#include <sstream>
#include <string>

#include "standins/document/package/part_store.h"
#include "standins/document/read/kept_xml.h"
#include "tests/standins/document/test_support.h"

namespace standins::document {
namespace {

using namespace build;
using testing::Open;
using testing::SavedMainPart;

std::unique_ptr<pugi::xml_document> Parse(const char* xml) {
  auto tree = std::make_unique<pugi::xml_document>();
  EXPECT_TRUE(tree->load_string(xml));
  return tree;
}

std::string Xml(const RawXml& raw) {
  std::ostringstream out;
  pugi::xml_node(raw.Node()).print(out, "", pugi::format_raw);
  return out.str();
}

pugi::xml_node Find(const pugi::xml_document& tree, const char* path) {
  return tree.first_element_by_path(path);
}

constexpr const char* kPart =
    "<w:document><w:background w:color=\"FF0000\"/><w:body>"
    "<w:p a=\"1\"><w:pPr><w:jc w:val=\"left\"/></w:pPr><w:r><w:rPr><w:b/></w:rPr><w:sym w:char=\"F0E0\"/>"
    "<w:t>text</w:t></w:r></w:p>"
    "<w:p><w:pPr><w:jc w:val=\"left\"/></w:pPr><w:r><w:rPr><w:b/></w:rPr><w:t>more</w:t></w:r></w:p>"
    "</w:body></w:document>";

TEST(KeptXml, CopiesOutliveTheTreeTheyWereReadFrom) {
  auto source = Parse(kPart);
  KeptXml kept(*source);
  const RawXml first = kept.Whole(Find(*source, "w:document/w:body/w:p/w:r/w:rPr"));
  const RawXml symbol = kept.WholeInParent(Find(*source, "w:document/w:body/w:p/w:r/w:sym"));
  const RawXml paragraph = kept.Outline(Find(*source, "w:document/w:body/w:p"));
  std::unique_ptr<pugi::xml_document> tree = kept.Release();
  source.reset();

  EXPECT_EQ(Xml(first), "<w:rPr><w:b/></w:rPr>");
  EXPECT_EQ(Xml(paragraph), "<w:p a=\"1\"/>");
  // An atom still tells what holds it; the run keeps nothing else.
  EXPECT_EQ(Xml(symbol), "<w:sym w:char=\"F0E0\"/>");
  EXPECT_EQ(Xml(RawXml(pugi::xml_node(symbol.Node()).parent().internal_object())),
            "<w:r><w:sym w:char=\"F0E0\"/></w:r>");
  // The root keeps its other children whole and the body as an outline; the text is gone.
  EXPECT_STREQ(tree->document_element().child("w:background").attribute("w:color").value(), "FF0000");
  EXPECT_FALSE(tree->document_element().child("w:body").first_child());
  EXPECT_FALSE(
      tree->find_node([](const pugi::xml_node& node) { return std::string_view(node.name()) == "w:t"; }));
}

TEST(KeptXml, WholeIsOneCopyPerElementAndValueOnePerContent) {
  auto source = Parse(kPart);
  KeptXml kept(*source);
  const pugi::xml_node firstPPr = Find(*source, "w:document/w:body/w:p/w:pPr");
  const pugi::xml_node secondPPr = firstPPr.parent().next_sibling().child("w:pPr");
  const pugi::xml_node firstRun = Find(*source, "w:document/w:body/w:p/w:r");

  EXPECT_EQ(kept.Whole(firstPPr).Node(), kept.Whole(firstPPr).Node());
  EXPECT_NE(kept.Whole(firstPPr).Node(), kept.Whole(secondPPr).Node());
  EXPECT_EQ(kept.Value(firstPPr).Node(), kept.Value(secondPPr).Node());
  EXPECT_NE(kept.Value(firstPPr).Node(), kept.Value(firstRun.child("w:rPr")).Node());
  // An element inside a whole copy is that copy's own child.
  const RawXml run = kept.Whole(firstRun);
  EXPECT_EQ(pugi::xml_node(kept.Whole(firstRun.child("w:t")).Node()).parent(), pugi::xml_node(run.Node()));
}

TEST(KeptXml, AnOutlineMadeWholeKeepsTheOrderAndTheHandlesUnderIt) {
  auto source = Parse(kPart);
  KeptXml kept(*source);
  const pugi::xml_node run = Find(*source, "w:document/w:body/w:p/w:r");
  const RawXml symbol = kept.WholeInParent(run.child("w:sym"));
  const RawXml whole = kept.Whole(run);
  EXPECT_EQ(Xml(whole), "<w:r><w:rPr><w:b/></w:rPr><w:sym w:char=\"F0E0\"/><w:t>text</w:t></w:r>");
  EXPECT_EQ(pugi::xml_node(symbol.Node()).parent(), pugi::xml_node(whole.Node()));
}

TEST(KeptXml, ElementsOfOtherTreesAndEmptyNodesAreHandedBack) {
  auto source = Parse(kPart);
  auto other = Parse("<w:styles><w:style/></w:styles>");
  KeptXml kept(*source);
  const pugi::xml_node style = other->document_element().first_child();
  EXPECT_EQ(kept.Whole(style).Node(), style.internal_object());
  EXPECT_EQ(kept.Value(style).Node(), style.internal_object());
  EXPECT_FALSE(kept.Whole(pugi::xml_node()));
  EXPECT_EQ(KeptXml::InPlace().Whole(Find(*source, "w:document")).Node(),
            Find(*source, "w:document").internal_object());
}

// Two row groups in content controls with equal properties, a section break in a paragraph's
// properties, properties the model does not read, and atoms in and between runs.
constexpr const char* kBlocks =
    "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"2000\"/>"
    "</w:tblGrid>"
    "<w:sdt><w:sdtPr><w:tag w:val=\"rows\"/></w:sdtPr><w:sdtContent>"
    "<w:tr><w:tc><w:tcPr><w:tcW w:w=\"2000\" "
    "w:type=\"dxa\"/></w:tcPr><w:p><w:r><w:t>a</w:t></w:r></w:p></w:tc></w:tr>"
    "<w:tr><w:tc><w:tcPr><w:tcW w:w=\"2000\" "
    "w:type=\"dxa\"/></w:tcPr><w:p><w:r><w:t>b</w:t></w:r></w:p></w:tc></w:tr>"
    "</w:sdtContent></w:sdt>"
    "<w:sdt><w:sdtPr><w:tag w:val=\"rows\"/></w:sdtPr><w:sdtContent>"
    "<w:tr><w:tc><w:tcPr><w:tcW w:w=\"2000\" "
    "w:type=\"dxa\"/></w:tcPr><w:p><w:r><w:t>c</w:t></w:r></w:p></w:tc></w:tr>"
    "</w:sdtContent></w:sdt></w:tbl>"
    "<w:p w14:paraId=\"0A0B0C0D\"><w:pPr><w:kinsoku w:val=\"0\"/><w:sectPr><w:pgSz w:w=\"11906\" "
    "w:h=\"16838\"/>"
    "</w:sectPr></w:pPr><w:r><w:rPr><w:b/><w14:glow w14:rad=\"63500\"/></w:rPr><w:sym w:font=\"Wingdings\" "
    "w:char=\"F0E0\"/><w:t>x</w:t></w:r><w:customThing w:val=\"1\"/></w:p>"
    "<w:p><w:r><w:t>after</w:t></w:r></w:p>";

TEST(KeptMainPart, SavingWritesBackWhatTheFileHad) {
  auto document = Open(DocxBuilder().RawBlock(kBlocks));
  const pugi::xml_document* tree = document->Parts().Xml(document->Parts().MainPart());
  ASSERT_NE(tree, nullptr);
  EXPECT_FALSE(
      tree->find_node([](const pugi::xml_node& node) { return std::string_view(node.name()) == "w:t"; }));

  const std::string xml = SavedMainPart(*document);
  EXPECT_EQ(testing::Occurrences(xml, "<w:sdt>"), 2u) << xml;
  EXPECT_NE(xml.find("<w:p w14:paraId=\"0A0B0C0D\"><w:pPr><w:kinsoku w:val=\"0\"/><w:sectPr>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<w:rPr><w:b/><w14:glow w14:rad=\"63500\"/></w:rPr><w:sym w:font=\"Wingdings\""),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("</w:r><w:customThing w:val=\"1\"/></w:p>"), std::string::npos) << xml;
  const auto reopened = Document::Open(document->SaveToBytes());
  EXPECT_EQ(testing::ParagraphText(*reopened, reopened->Main().ParagraphCount() - 1), "after");
}

}  // namespace
}  // namespace standins::document
