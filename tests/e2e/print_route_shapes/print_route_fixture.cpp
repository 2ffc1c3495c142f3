/*
 * Takes a document through the tagged print route inside the test process and reads the resulting
 * PDF back. Convert writes the package to disk, opens it in Word, prints it twice between the
 * module's exported calls and has the structure built from both prints. The output is then the
 * first print, which the reading methods open, so they need a successful Convert before them. The
 * module reports its state through g_pConversionContext and g_nLastError, and Convert stops at the
 * first step that fails.
 */
#include "tests/e2e/print_route_shapes/print_route_fixture.h"

#include <unistd.h>

// qpdf reads this macro while its headers are parsed, so it must stand ahead of the first one; 4
// leaves PointerHolder out in favour of std::shared_ptr.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <cstdio>
#include <fstream>

#include "module/include/conversion_context.h"
#include "module/include/exports.h"
#include "module/include/last_error.h"
#include "module/include/request_globals.h"
#include "platform/addin/prog_ids.h"
#include "platform/addin/settings.h"
#include "platform/addin/word_object.h"
#include "platform/com/class_factory.h"
#include "platform/com/value_conversion.h"
#include "platform/win/module_table.h"
#include "platform/win/paths.h"
#include "standins/addin/install.h"
#include "standins/addin/session_hooks.h"
#include "standins/addin/settings_store.h"
#include "standins/engine/install.h"
#include "standins/pdflib/install.h"
#include "standins/printer/install.h"
#include "standins/printer/printed_copy.h"
#include "standins/word/install.h"
#include "tests/support/engine_route/engine_route.h"

namespace print_route_test {
namespace {

using namespace vlmx;
namespace s = addin::settings;

std::u16string Windows(const std::string& path) { return win::FromNativePath(path); }

/// What `command` writes to its standard output.
std::string Output(const std::string& command) {
  // Stays empty when the command cannot be started; its error output and exit status are not
  // passed on.
  std::string output;
  if (FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r")) {
    // fgets stops after 4095 characters or at a line's end, so a longer line comes in pieces that
    // the appends join again.
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    ::pclose(pipe);
  }
  return output;
}

}  // namespace

PrintRouteTest::PrintRouteTest() {
  test_support::InstallForPrintRoute();
  // The process id keeps the files of test processes that run side by side apart. profile_ is
  // declared before the other members, so its folder is known here.
  const std::string stem = profile_.Home() + "/shapes-" + std::to_string(::getpid());
  source_ = stem + ".docx";
  first_ = stem + "-1.pdf";
  second_ = stem + "-2.pdf";
}

PrintRouteTest::~PrintRouteTest() {
  // ADD_FAILURE does not end the test, so the loop reports each recorded gap, even when the test's
  // own expectations held.
  for (const com::ErrorReport& gap : recorder_.Gaps()) ADD_FAILURE() << gap.place << ": " << gap.message;
  test_support::UninstallAfterPrintRoute();
}

void PrintRouteTest::Start(const std::string& docx) {
  // The stream is a temporary: it is flushed and closed at the end of this statement, before Word
  // opens the file.
  std::ofstream(source_, std::ios::binary) << docx;
  word_ = word::Application(standins::word::NewApplication());
  word_.Documents().Open(Windows(source_));
  standins::addin::WriteSetting(s::Tagging.id, com::ToVariant(true));
  standins::addin::WriteSetting(s::Conformance.id, com::ToVariant(0));
  const com::Dispatch addinWord(com::CreateInstance<com::IDispatch>(addin::kWordProgId));
  // The smart pointers made in the argument list live until the call returns, which keeps the raw
  // pointers taken from them valid for its duration.
  VellumixUseAppPointer(
      word_.Raw(), com::CreateInstance<com::IDispatch>(addin::kStatusDialogProgId).Get(),
      addinWord.Call<com::Ptr<com::IDispatch>>(addin::word_object::StringsObject.id).Get(),
      addinWord.Call<com::Ptr<com::IDispatch>>(addin::word_object::SettingsObject.id).Get());
}

void PrintRouteTest::Print(const std::string& path) {
  standins::printer::WritePrintedCopy(word_.ActiveDocument().Raw(), Windows(path));
}

bool PrintRouteTest::Convert(const standins::document::build::DocxBuilder& document) {
  return Convert(document.Bytes());
}

bool PrintRouteTest::Convert(const std::string& docx) {
  Start(docx);
  // Start returns nothing; a context that is still null is the sign that the module did not take
  // up the objects.
  if (g_pConversionContext == nullptr) return false;
  VellumixPrepareBeforeFirstPrint();
  if (g_nLastError != last_error::Success) return false;
  // Each print shows the document as the preparing call before it left it, so neither print can
  // move across a call.
  Print(first_);
  VellumixPrepareAfterFirstPrint(Windows(first_).c_str());
  if (g_nLastError != last_error::Success) return false;
  Print(second_);
  VellumixCreateStructure(Windows(first_).c_str(), Windows(second_).c_str());
  return g_nLastError == last_error::Success;
}

std::string PrintRouteTest::StructText() const { return Output("pdfinfo -struct-text '" + first_ + "'"); }

// The crop starts at the left edge and is wider than the page, so only the height limits it:
// TextBetween(88, 155) asks for 67 points from 88 down. The closing "-" sends the text to standard
// output, where Output collects it.
std::string PrintRouteTest::TextBetween(int top, int bottom) const {
  // At 72 dots per inch pdftotext's crop box counts points.
  return Output("pdftotext -r 72 -f 1 -l 1 -x 0 -y " + std::to_string(top) + " -W 2000 -H " +
                std::to_string(bottom - top) + " '" + first_ + "' -");
}

std::vector<std::string> PrintRouteTest::AnnotationTypes() const {
  QPDF pdf;
  pdf.setSuppressWarnings(true);
  // processFile throws when the file is missing or cannot be read as a PDF; GoogleTest turns that
  // into a failure of the test, so the QPDF readers have no error value.
  pdf.processFile(first_.c_str());
  std::vector<std::string> types;
  for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
    for (QPDFAnnotationObjectHelper& annotation : page.getAnnotations())
      types.push_back(annotation.getSubtype());
  }
  return types;
}

std::vector<std::string> PrintRouteTest::ThreeDContents() const {
  QPDF pdf;
  pdf.setSuppressWarnings(true);
  pdf.processFile(first_.c_str());
  std::vector<std::string> contents;
  for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
    for (QPDFAnnotationObjectHelper& annotation : page.getAnnotations("/3D")) {
      QPDFObjectHandle stream = annotation.getObjectHandle().getKey("/3DD");
      // getKey gives a null object for a missing key, and a /3DD may also be a dictionary that
      // refers to a stream elsewhere. Both are passed over, so the result can be shorter than the
      // number of 3D annotations.
      if (!stream.isStream()) continue;
      const auto data = stream.getStreamData(qpdf_dl_generalized);
      // Built from pointer and length because the decoded data may contain zero bytes.
      contents.emplace_back(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
    }
  }
  return contents;
}

std::vector<std::string> PrintRouteTest::LinkAddresses() const {
  QPDF pdf;
  pdf.setSuppressWarnings(true);
  pdf.processFile(first_.c_str());
  std::vector<std::string> addresses;
  for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
    for (QPDFAnnotationObjectHelper& annotation : page.getAnnotations("/Link")) {
      QPDFObjectHandle action = annotation.getObjectHandle().getKey("/A");
      // Links without an action, or with one that is no web address, are left out. Repeated
      // addresses stay, so callers can count the annotations of one link.
      if (action.isDictionary() && action.getKey("/URI").isString())
        addresses.push_back(action.getKey("/URI").getStringValue());
    }
  }
  return addresses;
}

}  // namespace print_route_test
