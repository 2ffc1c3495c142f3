// A path made through the tables with a colour and an extended graphics state, written into a page.
#include <gtest/gtest.h>

#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/positions.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/document_registry.h"
#include "standins/pdflib/tables/handle_codec.h"
#include "table_calls.h"

namespace {

using namespace pdf;

// Builds a filled path with a colour and half opacity, writes it into a page, and checks the
// result twice: through the graphics state read back from the path, and in the bytes of the page's
// stream and its resources. The second test reads one state repeatedly and compares the size of
// the object store. There is no fixture, so each test creates its own document and closes it at
// the end.
TEST(GraphicsState, APathKeepsItsColourAndTransparencyWhenWritten) {
  pdflib_test::TableCalls calls;
  const Document document = calls.Call(DocModel::Create);
  // A page 612 points wide and 792 high in fixed-point units; the height stands second and the
  // width third.
  const FixedRect letter{0, 792 * kFixedOne, 612 * kFixedOne, 0};
  const Page page = calls.Call(DocModel::NewPage, document, kAfterLast, &letter);
  const Content content = calls.Call(PageEditContent::Acquire, page, ContentClientId{1}, 0);

  // The data holds the rectangle operator alone. Painting comes from the flag passed beside it,
  // and the write adds the "f" that is looked for below.
  const std::string data = "10 10 100 50 re";
  const ContentObject path =
      calls.Call(PageEditWrite::NewPath, data.c_str(), int32_t(data.size()), PageEditRead::kPaintFill);
  const ExtGState half = calls.Call(PageEditWrite::NewExtGState);
  calls.Call(PageEditWrite::SetFillOpacity, half, kFixedOne / 2);
  GraphicsState state;
  // Fills the whole structure before single fields change, since SetGraphicsState takes the state
  // as one piece.
  calls.Call(PageEditWrite::DefaultGraphicsState, &state);
  state.fillColorSpace = calls.Call(PdfObj::NewName, calls.Call(DocModel::ObjDocumentOf, document), false,
                                    calls.AtomOf("DeviceRGB"));
  // Red: three components are in use, as DeviceRGB needs, and the fourth slot is ignored because
  // of the count below.
  state.fillColor = {kFixedOne, 0, 0, 0};
  state.fillComponentCount = 3;
  state.extGState =
      calls.Call(PageEditWrite::ExtGStateObject, half, calls.Call(DocModel::ObjDocumentOf, document));
  calls.Call(PageEditWrite::SetGraphicsState, path, &state);
  calls.Call(PageEditWrite::InsertObject, content, kInsertLast, path);
  // Uses the same client id as the Acquire above. The checks of the stream further down depend on
  // this step.
  calls.Call(PageEditContent::WriteBack, page, ContentClientId{1}, 0);

  GraphicsState read;
  calls.Call(PageEditRead::GraphicsStateOf, path, &read);
  EXPECT_EQ(read.fillComponentCount, 3);
  EXPECT_EQ(read.fillColor[0], kFixedOne);
  EXPECT_EQ(read.extGState, state.extGState);
  EXPECT_EQ(calls.Call(PageEditRead::PathPaintFlags, path), PageEditRead::kPaintFill);

  const Object pageDict = calls.Call(DocModel::PageDictionary, page);
  const Object stream = calls.Call(PdfObj::DictGetByKey, pageDict, "Contents");
  // The first call passes no buffer and returns the length; the second fills a string of that
  // size.
  std::string bytes(static_cast<size_t>(calls.Call(PdfObj::StreamData, stream, nullptr, 0)), '\0');
  calls.Call(PdfObj::StreamData, stream, bytes.data(), int64_t(bytes.size()));
  // Three traces of the state in the stream: the extended state by its resource name, the fill
  // colour as "1 0 0 rg", and the path followed by its paint operator.
  EXPECT_NE(bytes.find("/GS1 gs"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("1 0 0 rg"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("10 10 100 50 re f"), std::string::npos) << bytes;
  const Object resources = calls.Call(PdfObj::DictGetByKey, pageDict, "Resources");
  // The name used in the stream must lead to the very object set on the path, or the opacity would
  // be lost when the page is drawn.
  const Object named =
      calls.Call(PdfObj::DictGetByKey, calls.Call(PdfObj::DictGetByKey, resources, "ExtGState"), "GS1");
  EXPECT_EQ(named, state.extGState);
  standins::pdflib::CloseAllDocuments();
}

// The tagging reads the graphics state of every run on every page; a read must not leave new
// objects behind in the document, or a long document's store grows with each read.
TEST(GraphicsState, ReadingAStateAgainAddsNothingToTheDocument) {
  pdflib_test::TableCalls calls;
  const Document document = calls.Call(DocModel::Create);
  const FixedRect letter{0, 792 * kFixedOne, 612 * kFixedOne, 0};
  const Page page = calls.Call(DocModel::NewPage, document, kAfterLast, &letter);
  const Content content = calls.Call(PageEditContent::Acquire, page, ContentClientId{1}, 0);
  const std::string data = "10 10 100 50 re";
  const ContentObject path =
      calls.Call(PageEditWrite::NewPath, data.c_str(), int32_t(data.size()), PageEditRead::kPaintFill);
  calls.Call(PageEditWrite::InsertObject, content, kInsertLast, path);
  // A reference to the live store, so Size() below sees objects added by later reads.
  const standins::pdflib::ObjectStore& store = standins::pdflib::FromDocument(document).Objects();

  GraphicsState first;
  calls.Call(PageEditRead::GraphicsStateOf, path, &first);
  // Counted after the first read, which is allowed to create the colour space object; the three
  // reads that follow must reuse it.
  const size_t nodesAfterFirstRead = store.Size();
  for (int i = 0; i < 3; ++i) {
    GraphicsState again;
    calls.Call(PageEditRead::GraphicsStateOf, path, &again);
    EXPECT_EQ(again.fillColorSpace, first.fillColorSpace);
    // No state was set on this path, so its fill colour space is the PDF default, DeviceGray.
    EXPECT_STREQ(calls.Call(CoreHFT::AtomText, calls.Call(PdfObj::NameAtom, again.fillColorSpace)),
                 "DeviceGray");
  }
  EXPECT_EQ(store.Size(), nodesAfterFirstRead);
  standins::pdflib::CloseAllDocuments();
}

}  // namespace
