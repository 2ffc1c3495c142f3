// Identification in the XMP packet and Info entries, through the PDF library.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "module/include/last_error.h"
#include "module/structmodel/conformance_identification.h"
#include "module/structmodel/doc_info.h"
#include "module/structmodel/save_pdf.h"
#include "tests/module/structmodel_finish/library_fixture.h"

namespace {

using namespace vlmx;
using ::testing::HasSubstr;
using ::testing::Not;

// Runs the identification and Info writers on a one-page document and reads the outcome back,
// either as the XMP packet of the open document or through pdfinfo on the saved file. The
// constructor puts the document into the conversion context, and GoogleTest builds a new fixture
// for each test, so no packet carries over from one test to the next.
class MetadataTest : public finish_test::LibraryTest {
 protected:
  MetadataTest() { context.pdfDocument = NewDocument(1); }
};

TEST_F(MetadataTest, PdfaPartAndConformanceFollowTheCode) {
  // Code 6 comes out as part 3 with conformance B. The expected texts start at the value and run
  // to the closing tag, so they pin the value without depending on how the opening tag is written.
  WritePdfaIdentification(context.pdfDocument, 6);
  const std::string packet = XmpPacket(context.pdfDocument);
  EXPECT_THAT(packet, HasSubstr("http://www.aiim.org/pdfa/ns/id/"));
  EXPECT_THAT(packet, HasSubstr("3</pdfaid:part>"));
  EXPECT_THAT(packet, HasSubstr("B</pdfaid:conformance>"));
}

TEST_F(MetadataTest, PdfuaBesidePdfa2a) {
  WritePdfaIdentification(context.pdfDocument, 3);
  // Both writers add to the same packet, so the second must leave the first one's block in place.
  // The prefixes keep the two conformance values apart: A belongs to pdfaid and B to pdfuaid.
  WritePdfuaIdentification(context.pdfDocument, true);
  const std::string packet = XmpPacket(context.pdfDocument);
  EXPECT_THAT(packet, HasSubstr("2</pdfaid:part>"));
  EXPECT_THAT(packet, HasSubstr("A</pdfaid:conformance>"));
  EXPECT_THAT(packet, HasSubstr("1</pdfuaid:part>"));
  EXPECT_THAT(packet, HasSubstr("B</pdfuaid:conformance>"));
}

TEST_F(MetadataTest, PdfxAndNoneWriteNoIdentification) {
  // The codes are written one after another into one document, so a block left by any of the four
  // would fail the checks below.
  for (const int32_t code : {0, 7, 8, -1}) WritePdfaIdentification(context.pdfDocument, code);
  WritePdfuaIdentification(context.pdfDocument, false);
  EXPECT_THAT(XmpPacket(context.pdfDocument), Not(HasSubstr("pdfaid")));
  EXPECT_THAT(XmpPacket(context.pdfDocument), Not(HasSubstr("pdfuaid")));
}

TEST_F(MetadataTest, BlockLandsRightBeforeTheClosingRdfTag) {
  WritePdfaIdentification(context.pdfDocument, 2);
  // Stops here if the packet has no closing RDF tag, since the insertion below is located by that
  // tag.
  ASSERT_THAT(XmpPacket(context.pdfDocument), HasSubstr("</rdf:RDF>"));
  InsertIntoXmpPacket(context.pdfDocument, u"<rdf:Description rdf:about=\"\" xmlns:x=\"urn:x\"/>");
  EXPECT_THAT(XmpPacket(context.pdfDocument), HasSubstr("xmlns:x=\"urn:x\"/></rdf:RDF>"));
}

TEST_F(MetadataTest, InfoEntriesReachTheSavedFile) {
  SetDocInfoEntry(context, u"Title", u"Annual Report");
  // The middle entry must neither reach the file nor keep the entry after it from being written.
  SetDocInfoEntry(context, u"", u"dropped");
  SetDocInfoEntry(context, u"Author", u"Zoë");
  context.pdfPath = OutputPath("info.pdf");
  SavePdfDocument(context, true, nullptr);
  // A failed save has to end the test here, because the check that a text is absent would also
  // pass on pdfinfo's error message.
  ASSERT_EQ(g_nLastError, last_error::Success);
  const finish_test::CommandOutput info = finish_test::RunCommand("pdfinfo '" + NativePath("info.pdf") + "'");
  EXPECT_THAT(info.text, HasSubstr("Annual Report"));
  EXPECT_THAT(info.text, HasSubstr("Zoë"));
  EXPECT_THAT(info.text, Not(HasSubstr("dropped")));
}

}  // namespace
