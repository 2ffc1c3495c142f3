#include "module/workflow/print_to_pdf_printer.h"

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/request_globals.h"
#include "module/workflow/addin_messages.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/printer_job_control.h"
#include "platform/addin/message_box.h"
#include "platform/addin/printer.h"
#include "platform/addin/settings.h"
#include "platform/win/printf_format.h"
#include "platform/word/application.h"
#include "platform/word/document.h"

namespace vlmx {
namespace {

/// The error number the missing-printer message names.
constexpr char16_t kMissingPrinterCode[] = u"25";

template <typename T>
T* Required(const com::Ptr<T>& object, const char* what) {
  if (!object) throw com::Error(com::E_POINTER, what);
  return object.Get();
}

void ReportMissingPrinter() {
  if (GetSetting(Required(g_spAddinSettings, "no add-in settings"), addin::settings::Silent)) return;
  com::IDispatch* strings = Required(g_spAddinStrings, "no add-in strings");
  const std::u16string text =
      win::Swprintf(GetAddinString(strings, addin::strings::PdfPrinterMissing), kMissingPrinterCode);
  ShowAddinMessageBox(0, text, GetAddinString(strings, addin::strings::Caption),
                      addin::message_box::Ok | addin::message_box::IconWarning);
}

/// Selects the previous printer again when it leaves scope, whatever happened in between.
class PreviousPrinterRestore {
 public:
  PreviousPrinterRestore(std::u16string previous, std::u16string pdfPrinter)
      : previous_(std::move(previous)), pdfPrinter_(std::move(pdfPrinter)) {}
  ~PreviousPrinterRestore() {
    if (previous_ == pdfPrinter_) return;
    Swallow(ErrorKinds::Com, "PrintToPdfPrinter restore",
            [&] { SelectPrinterAndWait(com::Bstr(previous_)); });
  }
  PreviousPrinterRestore(const PreviousPrinterRestore&) = delete;
  PreviousPrinterRestore& operator=(const PreviousPrinterRestore&) = delete;

 private:
  std::u16string previous_;
  std::u16string pdfPrinter_;
};

}  // namespace

bool PrintToPdfPrinter(std::u16string tempPdfPath) {
  const word::Application word(com::Ptr<com::IDispatch>(Required(g_spWordApp, "no Word application")));
  const word::Document document(com::Ptr<com::IDispatch>(Required(g_spActiveDocument, "no active document")));
  const std::u16string previous = word.ActivePrinter();
  const std::u16string pdfPrinter =
      CallMethod<std::u16string>(Required(g_spAddinPrinterObject, "no add-in printer object"),
                                 addin::printer::PrinterName, com::Bstr(addin::printer::kPdfPrinterName));
  if (pdfPrinter.empty()) {
    ReportMissingPrinter();
    return false;
  }
  const PreviousPrinterRestore restore(previous, pdfPrinter);
  if (SelectPrinterAndWait(com::Bstr(pdfPrinter))) return false;
  WritePrinterJobControl(tempPdfPath);
  document.PrintOut();
  return true;
}

}  // namespace vlmx
