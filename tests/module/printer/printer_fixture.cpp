#include "tests/module/printer/printer_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "module/include/conversion_context.h"
#include "module/include/exports.h"
#include "module/include/last_error.h"
#include "module/include/request_globals.h"
#include "module/workflow/addin_objects.h"
#include "platform/win/module_table.h"
#include "platform/win/paths.h"
#include "platform/win/printers.h"
#include "standins/addin/install.h"
#include "standins/addin/session_hooks.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/engine/install.h"
#include "standins/pdflib/install.h"
#include "standins/printer/install.h"
#include "standins/word/install.h"

namespace printer_test {
namespace {

using namespace vlmx;
using standins::document::build::Escaped;
using standins::document::build::Fragment;
using standins::document::build::RawInline;

constexpr std::u16string_view kModuleFile = u"VLMXWord.dll";

// The form data goes in as finished markup without escaping, so the callers must escape the names
// and entries they put into it.
std::string FieldBegin(const std::string& formData) {
  return "<w:r><w:fldChar w:fldCharType=\"begin\"><w:ffData>" + formData + "</w:ffData></w:fldChar></w:r>";
}
std::string Code(const std::string& code) {
  return "<w:r><w:instrText xml:space=\"preserve\"> " + code + " </w:instrText></w:r>";
}
// Serves for the "separate" and "end" marks. Word reads a field as begin, code, separate, shown
// result, end, and the builders must emit the runs in that order.
std::string FieldChar(const char* type) {
  return std::string("<w:r><w:fldChar w:fldCharType=\"") + type + "\"/></w:r>";
}

/// Summarises qpdf's JSON of the form with the standard library's JSON reader.
constexpr char kFormSummary[] = R"(import json, sys
form = json.load(sys.stdin)['acroform']
for f in form['fields']:
    page = f.get('pageposfrom1') or '-'
    shared = ' shared' if f['annotation'] and f['annotation']['object'] == f['object'] else ''
    value = f['value'] if isinstance(f['value'], str) else str(f['value'])
    print(f"{f['fullname']} {f['fieldtype']} {page} {value}{shared}")
)";

}  // namespace

Fragment TextFormField(const std::string& name, const std::string& value) {
  const std::string data = "<w:name w:val=\"" + Escaped(name) + "\"/><w:enabled/><w:textInput/>";
  return RawInline(FieldBegin(data) + Code("FORMTEXT") + FieldChar("separate") +
                   "<w:r><w:t xml:space=\"preserve\">" + Escaped(value) + "</w:t></w:r>" + FieldChar("end"));
}

// The choice is stored twice, as an index in the form data and as the shown text, both taken from
// `chosen`: {"Small", "Large"} with 1 gives result 1 and the text "Large". An index past the end
// makes at() throw std::out_of_range.
Fragment DropDownFormField(const std::string& name, const std::vector<std::string>& entries, size_t chosen) {
  std::string list = "<w:ddList><w:result w:val=\"" + std::to_string(chosen) + "\"/>";
  for (const std::string& entry : entries) list += "<w:listEntry w:val=\"" + Escaped(entry) + "\"/>";
  const std::string data = "<w:name w:val=\"" + Escaped(name) + "\"/><w:enabled/>" + list + "</w:ddList>";
  return RawInline(FieldBegin(data) + Code("FORMDROPDOWN") + FieldChar("separate") +
                   "<w:r><w:t xml:space=\"preserve\">" + Escaped(entries.at(chosen)) + "</w:t></w:r>" +
                   FieldChar("end"));
}

// A check box has no separate mark and no result text; its state lives in the form data alone.
// Checked writes an element without a value, which means true, and unchecked writes a default of
// 0.
Fragment CheckBoxFormField(const std::string& name, bool checked) {
  const std::string data = "<w:name w:val=\"" + Escaped(name) + "\"/><w:enabled/><w:checkBox><w:sizeAuto/>" +
                           (checked ? "<w:checked/>" : "<w:default w:val=\"0\"/>") + "</w:checkBox>";
  return RawInline(FieldBegin(data) + Code("FORMCHECKBOX") + FieldChar("end"));
}

std::string Shell(const std::string& command) {
  std::string output;
  // The redirection binds to the last command of a pipeline, so in "a | b" only b's error text is
  // captured. A pipe that cannot be opened gives an empty string, and the exit status is not
  // reported, so callers judge by the text.
  if (FILE* pipe = ::popen((command + " 2>&1").c_str(), "r")) {
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    ::pclose(pipe);
  }
  return output;
}

std::string FormDump(const std::string& pdf) {
  const std::string script = "/tmp/vlmx-form-summary-" + std::to_string(::getpid()) + ".py";
  std::ofstream(script) << kFormSummary;
  const std::string dump =
      Shell("qpdf --json --json-key=acroform '" + pdf + "' | /usr/bin/python3 '" + script + "'");
  std::remove(script.c_str());
  return dump;
}

Request::Request(const std::string& docxBytes, const std::string& fileName) {
  standins::addin::Install();
  standins::pdflib::Install();
  standins::engine::Install();
  standins::printer::Install();
  // Sets the starting point for each request, whatever default printer an earlier test left
  // behind; the tests compare against this printer after the conversion.
  win::SetDefaultPrinterW(standins::printer::kPaperPrinterName);
  win::RegisterBuiltinModule(kModuleFile, {});
  win::LoadLibraryW(kModuleFile);
  standins::addin::ClearCancel();
  folder_ = profile_.Home();
  const std::string source =
      folder_ + "/" + (fileName.empty() ? "form-" + std::to_string(::getpid()) + ".docx" : fileName);
  // The temporary stream closes at the end of the statement, so the whole document is on disk
  // before Word opens it. Binary mode keeps the package bytes unchanged.
  std::ofstream(source, std::ios::binary) << docxBytes;
  word_ = word::Application(standins::word::NewApplication());
  const word::Document opened = word_.Documents().Open(win::FromNativePath(source));
  g_pConversionContext = new CConversionContext();
  // The context and the global refer to the same Word object. Both, and the active document, are
  // set before InitEverything runs.
  g_pConversionContext->wordApp = com::Ptr<com::IDispatch>(word_.Raw());
  g_spWordApp = g_pConversionContext->wordApp;
  g_spActiveDocument = com::Ptr<com::IDispatch>(opened.Raw());
  InitEverything(true);
  g_strFinalPdfPath = win::FromNativePath(folder_ + "/form.pdf");
  // The last error is a global too, so it starts at Success instead of at the outcome of an
  // earlier request.
  g_nLastError = last_error::Success;
}

// The body runs before the members are destroyed, so Word and the user profile still exist while
// the module shuts down. The members then go in reverse order, which leaves the profile, declared
// first, until last.
Request::~Request() {
  DeleteConversionContext();
  ShutdownVellumixDLL();
  g_spActiveDocument.Reset();
  g_spWordApp.Reset();
  g_strFinalPdfPath.clear();
  VellumixAppShutdown();
  // Balances the LoadLibraryW in the constructor, so repeated requests in one process do not pile
  // up references to the module.
  win::FreeLibrary(win::GetModuleHandleW(kModuleFile));
}

}  // namespace printer_test
