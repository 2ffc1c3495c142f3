// The tables: fetched by name and version, errors raised through the caller's frame.
#include <gtest/gtest.h>

#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/win/paths.h"
#include "standins/pdflib/documents/document_registry.h"
#include "standins/pdflib/documents/document_save.h"
#include "standins/pdflib/documents/page_tree.h"
#include "table_calls.h"
#include "tests/support/pdf_test_files/password_record.h"
#include "tests/support/pdf_test_files/test_files.h"

namespace {

using pdflib_test::TableCalls;

// Checks how callers reach the library and how it reports failure. Tables are fetched by name and
// version, with null for what is not offered; atoms stand for texts. Errors go to the handler of a
// pushed exception frame or, without a frame, arrive as a HostError with a code. The last test
// opens a locked and a damaged file, and there the password callback decides whether the opening
// goes on.
struct FrameError {
  int code = 0;
};

// The handler of the pushed frame: it picks up the code of the error just raised and leaves by
// throwing, so control passes to the test's catch and not back into the failed call.
void ThrowFrameError() { throw FrameError{pdf::LastRaisedErrorCode()}; }

TEST(Tables, EveryTableTheLibraryFillsIsFetchedAndNewerVersionsAreRefused) {
  TableCalls calls;
  for (pdf::Table table :
       {pdf::Table::PdfObj, pdf::Table::DocModel, pdf::Table::StructRead, pdf::Table::StructWrite,
        pdf::Table::PageEditRead, pdf::Table::PageEditWrite, pdf::Table::PageEditContent,
        pdf::Table::PendSupport, pdf::Table::BaseExtra, pdf::Table::CoreUtil}) {
    // The TableCalls constructor has already asked for each table at its offered version, so a
    // null here means that the name or the version was refused.
    EXPECT_NE(calls.Set()[table].table, nullptr) << pdf::TableName(table);
  }
  const pdf::Atom name = calls.AtomOf("PdfObj");
  // A refused version and an unknown name both answer with null and raise nothing, so a caller has
  // to check the pointer.
  EXPECT_EQ(calls.Call(pdf::CoreHFT::GetTable, name, 0x000A0000u), nullptr);
  EXPECT_EQ(calls.Call(pdf::CoreHFT::GetTable, calls.AtomOf("NoSuchTable"), 0x00010000u), nullptr);
}

TEST(Tables, AtomsAreEqualForEqualTextsAndGiveTheirTextBack) {
  TableCalls calls;
  const pdf::Atom first = calls.AtomOf("StructElem");
  EXPECT_EQ(first, calls.AtomOf("StructElem"));
  EXPECT_NE(first, calls.AtomOf("structelem"));
  EXPECT_STREQ(calls.Call(pdf::CoreHFT::AtomText, first), "StructElem");
  // A number that was never handed out as an atom gives null, not an empty text.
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
    // Reached only when the call returns normally, which would otherwise let the test pass without
    // an error.
    ADD_FAILURE() << "a dictionary operation on an integer did not raise";
  } catch (const FrameError& error) {
    EXPECT_EQ(error.code, pdf::error::kWrongType);
  }
  // The handler left by a throw, and the frame is taken off here by hand. The next wrong kind then
  // meets no frame and must come as a HostError.
  calls.Call(pdf::CoreHFT::PopExceptionFrame);
  EXPECT_THROW(calls.Call(pdf::PdfObj::ArrayGet, integer, 0), pdf::HostError);
  // The integer's handle is kept past its document on purpose: using it must give the stale-handle
  // code.
  calls.Call(pdf::DocModel::Close, document);
  try {
    calls.Call(pdf::PdfObj::Type, integer);
    ADD_FAILURE() << "a handle of a closed document was resolved";
  } catch (const pdf::HostError& error) {
    EXPECT_EQ(error.Code(), pdf::error::kStaleHandle);
  }
}

}  // namespace

namespace {

using pdflib_test::TableCalls;

// Turns a native path into a library path by way of UTF-16, which the "WinUnicodePath" kind takes.
pdf::HostPath PathOf(const TableCalls& calls, const std::string& native) {
  const std::u16string windows = win::FromNativePath(native);
  return calls.Call(pdf::PendSupport::PathFromString, calls.Call(pdf::PendSupport::DefaultFileSystem),
                    calls.AtomOf("WinUnicodePath"), windows.c_str(), pdf::HostPath());
}

/// The password callback: tries a wrong password, then the right one.
bool TryPasswords(pdf::Document document) {
  // The callback receives nothing but the document, so it fetches tables of its own.
  TableCalls calls;
  // If the wrong password were accepted, the callback would return false, the opening would fail
  // and the test with it.
  if (calls.Call(pdf::DocModel::AuthorizeDocument, document, 1, "wrong")) return false;
  return calls.Call(pdf::DocModel::AuthorizeDocument, document, 1, "secret");
}

TEST(Tables, OpenAsksTheCallbackForThePasswordAndADamagedFileRaises) {
  TableCalls calls;
  pdflib_test::ScratchFolder folder;
  // Made and saved directly, not through the tables, with a security record for "secret", the
  // second password that the callback tries.
  standins::pdflib::Document& made = standins::pdflib::CreateDocument();
  standins::pdflib::InsertNewPage(made, -2, {});
  standins::pdflib::SaveOptions options;
  options.security = pdflib_test::PasswordRecord("secret", "owner");
  const std::string locked = folder.File("locked.pdf");
  standins::pdflib::SaveDocument(made, locked, options);

  const pdf::Document opened =
      calls.Call(pdf::DocModel::Open, PathOf(calls, locked), pdf::FileSystem(), &TryPasswords, false);
  EXPECT_EQ(calls.Call(pdf::DocModel::PageCount, opened), 1);
  // The same file without a callback: nobody can supply the password, so the opening raises.
  EXPECT_THROW(calls.Call(pdf::DocModel::Open, PathOf(calls, locked), pdf::FileSystem(), nullptr, false),
               pdf::HostError);

  const std::string junk = folder.File("junk.pdf");
  // Starts with a valid header line, so the file fails for what is missing after it and not for
  // its first bytes.
  pdflib_test::WriteFile(junk, "%PDF-1.7\nthis is no PDF at all");
  try {
    calls.Call(pdf::DocModel::Open, PathOf(calls, junk), pdf::FileSystem(), nullptr, true);
    ADD_FAILURE() << "a damaged file opened";
  } catch (const pdf::HostError& error) {
    EXPECT_EQ(error.Code(), pdf::error::kDamagedFile);
  }
  standins::pdflib::CloseAllDocuments();
}

}  // namespace
