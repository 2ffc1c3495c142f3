// The tables: fetched by name and version, errors raised through the caller's frame.
#include <gtest/gtest.h>

#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "table_calls.h"

namespace {

using pdflib_test::TableCalls;

struct FrameError {
  int code = 0;
};

void ThrowFrameError() { throw FrameError{pdf::LastRaisedErrorCode()}; }

TEST(Tables, EveryTableTheLibraryFillsIsFetchedAndNewerVersionsAreRefused) {
  TableCalls calls;
  for (pdf::Table table :
       {pdf::Table::PdfObj, pdf::Table::DocModel, pdf::Table::StructRead, pdf::Table::StructWrite,
        pdf::Table::PageEditRead, pdf::Table::PageEditWrite, pdf::Table::PageEditContent,
        pdf::Table::PendSupport, pdf::Table::BaseExtra, pdf::Table::CoreUtil}) {
    EXPECT_NE(calls.Set()[table].table, nullptr) << pdf::TableName(table);
  }
  const pdf::Atom name = calls.AtomOf("PdfObj");
  EXPECT_EQ(calls.Call(pdf::CoreHFT::GetTable, name, 0x000A0000u), nullptr);
  EXPECT_EQ(calls.Call(pdf::CoreHFT::GetTable, calls.AtomOf("NoSuchTable"), 0x00010000u), nullptr);
}

TEST(Tables, AtomsAreEqualForEqualTextsAndGiveTheirTextBack) {
  TableCalls calls;
  const pdf::Atom first = calls.AtomOf("StructElem");
  EXPECT_EQ(first, calls.AtomOf("StructElem"));
  EXPECT_NE(first, calls.AtomOf("structelem"));
  EXPECT_STREQ(calls.Call(pdf::CoreHFT::AtomText, first), "StructElem");
  EXPECT_EQ(calls.Call(pdf::CoreHFT::AtomText, pdf::Atom{0x7FFFFFF0}), nullptr);
}

TEST(Tables, AnErrorInsideAFrameCallsItsHandlerAndWithoutOneThrowsHostError) {
  TableCalls calls;
  const pdf::Document document = calls.Call(pdf::DocModel::Create);
  const pdf::Object integer =
      calls.Call(pdf::PdfObj::NewInteger, calls.Call(pdf::DocModel::ObjDocumentOf, document), false, 5);
  calls.Call(pdf::CoreHFT::PushExceptionFrame, nullptr, &ThrowFrameError);
  try {
    calls.Call(pdf::PdfObj::DictGet, integer, calls.AtomOf("K"));
    ADD_FAILURE() << "a dictionary operation on an integer did not raise";
  } catch (const FrameError& error) {
    EXPECT_EQ(error.code, pdf::error::kWrongType);
  }
  calls.Call(pdf::CoreHFT::PopExceptionFrame);
  EXPECT_THROW(calls.Call(pdf::PdfObj::ArrayGet, integer, 0), pdf::HostError);
  calls.Call(pdf::DocModel::Close, document);
  try {
    calls.Call(pdf::PdfObj::Type, integer);
    ADD_FAILURE() << "a handle of a closed document was resolved";
  } catch (const pdf::HostError& error) {
    EXPECT_EQ(error.Code(), pdf::error::kStaleHandle);
  }
}

}  // namespace
