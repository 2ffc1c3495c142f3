// Word's printer selection around the second print, and the job-control values it leaves for the
// PDF printer under Word's window title.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "module/include/conversion_context.h"
#include "module/include/request_globals.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/print_to_pdf_printer.h"
#include "module/workflow/printer_job_control.h"
#include "platform/addin/settings.h"
#include "platform/com/hresult.h"
#include "platform/win/clock.h"
#include "platform/win/error_codes.h"
#include "platform/win/paths.h"
#include "platform/win/printers.h"
#include "platform/win/registry.h"
#include "platform/win/windows.h"
#include "standins/addin/session_hooks.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/printer/install.h"
#include "standins/printer/job_control.h"
#include "standins/printer/pdf_printer.h"
#include "tests/module/printer/printer_fixture.h"

namespace {

using namespace printer_test;
using standins::document::build::DocxBuilder;
using standins::printer::kPaperPrinterName;
using standins::printer::kPdfPrinterName;

constexpr char16_t kExplorerAdvanced[] = u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced";
// SYSTEMTIME takes the day of the week as its third number, between month and day, so the hour is
// the fifth value here.
constexpr win::SYSTEMTIME kStart{2026, 3, 0, 2, 9, 0, 0, 0};

std::string SmallDocument() {
  return DocxBuilder().Paragraph("Name: ", TextFormField("Name", "Ada")).Bytes();
}

// Returns void because ASSERT_EQ needs that. A failed assertion leaves only this function, and the
// calling test carries on.
void SetHideFileExt(win::DWORD value) {
  win::HKEY key = nullptr;
  ASSERT_EQ(win::RegCreateKeyExW(win::HKEY_CURRENT_USER, kExplorerAdvanced, u"", 0, win::KEY_ALL_ACCESS, &key,
                                 nullptr),
            win::ERROR_SUCCESS);
  win::RegSetValueExW(key, u"HideFileExt", win::REG_DWORD, &value, sizeof value);
  win::RegCloseKey(key);
}

std::u16string WindowTitle() {
  com::Bstr title;
  vlmx::GetWordWindowTitle(title);
  return title.Str();
}

/// Collects the messages the add-in is asked to show.
class ShownMessages {
 public:
  // The handler keeps a pointer to this object, so the destructor has to remove it. It sets no
  // handler at all rather than the one before, so two of these objects should not overlap.
  ShownMessages() {
    standins::addin::SetMessageHandler(
        [this](std::u16string_view text, std::u16string_view caption, uint32_t type) {
          shown.push_back({std::u16string(text), std::u16string(caption), type});
          return 1;
        });
  }
  ~ShownMessages() { standins::addin::SetMessageHandler(nullptr); }
  struct Message {
    std::u16string text, caption;
    uint32_t type;
  };
  std::vector<Message> shown;
};

/// No PDF printer installed while it lives.
class NoPdfPrinter {
 public:
  // Create it after the Request, whose constructor installs the printers. The destructor puts the
  // real printer back under the same name.
  NoPdfPrinter() { win::DeletePrinterW(kPdfPrinterName); }
  ~NoPdfPrinter() { win::AddPrinterW(kPdfPrinterName, &standins::printer::PrintToPdf); }
};

/// A main window of Word's class, made before Word's own, that only lets time pass: the module
/// finds it first, so Word never hears of the printer change.
class DeafWordWindow {
 public:
  explicit DeafWordWindow(win::ManualClock& clock)
      : window_(win::CreateTopLevelWindow(u"OpusApp", [&clock](win::UINT, win::WPARAM, win::LPARAM) {
          // One message to this window moves the clock a second past the full waiting time, so the
          // module's wait runs out without real time passing. The clock is held by reference and
          // must outlive the window.
          clock.Advance(vlmx::kPrinterSelectionWaitMs + 1000);
        })) {}
  ~DeafWordWindow() { win::DestroyWindow(window_); }

 private:
  win::HWND window_;
};

/// The one-byte flags of a job's values, as "name byte" pairs in the order written.
std::string JobFlags(std::u16string_view job) {
  win::HKEY key = nullptr;
  const std::u16string path = std::u16string(standins::printer::kJobControlKey) + u"\\" + std::u16string(job);
  // A missing key is told apart from a missing or malformed value, which shows as "?" in the
  // result.
  if (win::RegOpenKeyExW(win::HKEY_CURRENT_USER, path, win::KEY_READ, &key) != win::ERROR_SUCCESS)
    return "no key";
  std::string flags;
  for (const char16_t* name :
       {u"ViewPrintOutput", u"AskForPdfFileName", u"DeleteLogOnSuccess", u"IgnoreSecuritySettings"}) {
    // The buffer is larger than the one byte expected, so a flag stored as a four-byte number can
    // still be read. It is then reported as "?" because its type and size do not match.
    uint8_t bytes[4] = {};
    win::DWORD type = 0, size = sizeof bytes;
    win::RegQueryValueExW(key, name, &type, bytes, &size);
    const std::u16string wide(name);
    // Copying the name character by character into a narrow string works because the four names
    // are plain ASCII.
    flags += (flags.empty() ? "" : " ") + std::string(wide.begin(), wide.end()) + " " +
             (type == win::REG_BINARY && size == 1 ? std::to_string(bytes[0]) : "?");
  }
  win::RegCloseKey(key);
  return flags;
}

struct TitleCase {
  const char* fileName;
  win::DWORD hideFileExt;
  int32_t wordVersion;
  const char16_t* title;
};

TEST(PrinterSelectionTest, TheWindowTitleFollowsExplorerAndWordsVersion) {
  // Only one thing changes from the first case in each of the others: hiding extensions drops
  // ".docx", and Word version 12 turns the parentheses into underscores.
  const TitleCase cases[] = {
      {"Report (final).docx", 0, 16, u"Microsoft Word - Report (final).docx"},
      {"Report (final).docx", 1, 16, u"Microsoft Word - Report (final)"},
      {"Report (final).docx", 0, 12, u"Microsoft Word - Report _final_.docx"},
  };
  for (const TitleCase& c : cases) {
    // Each case opens its own document, and the setting and the version are changed only
    // afterwards, because the context they go into is made by the Request.
    Request request(SmallDocument(), c.fileName);
    SetHideFileExt(c.hideFileExt);
    vlmx::g_pConversionContext->settings.wordMajorVersion = c.wordVersion;
    EXPECT_EQ(WindowTitle(), c.title) << c.fileName << " " << c.hideFileExt << " " << c.wordVersion;
  }
  // The file name has 255 characters, and with the 17 of "Microsoft Word - " the title would have
  // 272. The expected 200 shows that it is cut.
  Request request(SmallDocument(), std::string(250, 'x') + ".docx");
  SetHideFileExt(0);
  EXPECT_EQ(WindowTitle().size(), 200u);
}

TEST(PrinterSelectionTest, TheJobControlValuesServeThePrinterOnce) {
  Request request(SmallDocument(), "Invoice.docx");
  SetHideFileExt(0);
  // The setting has to be stored before the values are written; it comes back below as the job's
  // jobOptions.
  vlmx::PutSetting(vlmx::g_spAddinSettings.Get(), addin::settings::PrinterCheckText,
                   std::u16string(u"Z:\\job.opt"));
  vlmx::WritePrinterJobControl(u"Z:\\tmp\\out.pdf");
  // The flags are read before TakeJobControl, which removes the values along with handing them
  // out.
  EXPECT_EQ(JobFlags(u"Microsoft Word - Invoice.docx"),
            "ViewPrintOutput 0 AskForPdfFileName 0 DeleteLogOnSuccess 1 "
            "IgnoreSecuritySettings 1");
  const auto control = standins::printer::TakeJobControl(u"Microsoft Word - Invoice.docx");
  ASSERT_TRUE(control);
  EXPECT_EQ(control->outFile, u"Z:\\tmp\\out.pdf");
  EXPECT_EQ(control->jobOptions, u"Z:\\job.opt");
  // A second take finds nothing, so a later job with the same title cannot print to the old path.
  EXPECT_FALSE(standins::printer::TakeJobControl(u"Microsoft Word - Invoice.docx"));
}

TEST(PrinterSelectionTest, AnActivePdfPrinterIsKeptAndNotRestored) {
  Request request(SmallDocument());
  request.Word().SetActivePrinter(kPdfPrinterName);
  // The tick count follows this clock, which stands still unless it is advanced. Equal ticks
  // before and after therefore prove that no wait took place, without depending on the speed of
  // the machine.
  const win::ManualClock clock(kStart);
  const uint64_t before = win::GetTickCount64();
  const std::string pdf = request.Folder() + "/copy.pdf";
  EXPECT_TRUE(vlmx::PrintToPdfPrinter(win::FromNativePath(pdf)));
  EXPECT_EQ(win::GetTickCount64(), before) << "no wait";
  EXPECT_TRUE(std::filesystem::exists(pdf));
  // The PDF printer was active before the call, so it must stay active after it; switching to the
  // paper printer would alter the user's own choice.
  EXPECT_EQ(request.Word().ActivePrinter(), kPdfPrinterName);
}

TEST(PrinterSelectionTest, AWordThatNeverHearsOfTheChangeGetsThePrinterSetAfterTheWait) {
  win::ManualClock clock(kStart);
  // The order of these declarations matters: the clock must exist before the window that refers to
  // it, and the window before the Request that starts Word, or Word's own window would be found
  // first.
  const DeafWordWindow deaf(clock);
  Request request(SmallDocument());
  const uint64_t before = win::GetTickCount64();
  // False says that the change was never confirmed by Word, not that the printer is unset: the
  // checks below find it selected once the wait has run out.
  EXPECT_FALSE(vlmx::SelectPrinterAndWait(com::Bstr(kPdfPrinterName)));
  EXPECT_GE(win::GetTickCount64() - before, vlmx::kPrinterSelectionWaitMs);
  EXPECT_EQ(request.Word().ActivePrinter(), kPdfPrinterName);
  EXPECT_TRUE(vlmx::IsActivePrinterSelected());
}

TEST(PrinterSelectionTest, PrintOutRefusesWhatItCannotHonour) {
  Request request(SmallDocument());
  const word::Document document(vlmx::g_spActiveDocument);
  const com::Variant o = com::Variant::Omitted();
  // The arguments are positional, with omitted ones holding the places. After background, append
  // and range come the output file, from, to, item, copies, pages and page type, so true lands on
  // print-to-file, while the next two calls reach range and copies.
  EXPECT_THROW(document.Call(u"PrintOut", 0, o, o, o, o, o, o, o, o, o, true), com::Error) << "print to file";
  EXPECT_THROW(document.Call(u"PrintOut", 0, o, 1), com::Error) << "the selection only";
  EXPECT_THROW(document.Call(u"PrintOut", 0, o, o, o, o, o, o, 2), com::Error) << "two copies";
  // A try block instead of EXPECT_THROW, because the error code matters too: the printer's
  // ERROR_NOT_READY must arrive wrapped as an HRESULT. The failure line is reached only if the
  // print returns normally.
  try {
    document.PrintOut();
    ADD_FAILURE() << "the paper printer has no device";
  } catch (const com::Error& error) {
    EXPECT_EQ(error.Code(), com::HRESULT_FROM_WIN32(win::ERROR_NOT_READY));
  }
}

TEST(PrinterSelectionTest, AMissingPdfPrinterIsReportedUnlessSilent) {
  Request request(SmallDocument());
  const NoPdfPrinter missing;
  ShownMessages messages;
  // The silent call comes first, so the list is known to be empty and the one message counted
  // later must come from the second call.
  vlmx::PutSetting(vlmx::g_spAddinSettings.Get(), addin::settings::Silent, true);
  EXPECT_FALSE(vlmx::PrintToPdfPrinter(u"Z:\\tmp\\never.pdf"));
  EXPECT_TRUE(messages.shown.empty());

  vlmx::PutSetting(vlmx::g_spAddinSettings.Get(), addin::settings::Silent, false);
  EXPECT_FALSE(vlmx::PrintToPdfPrinter(u"Z:\\tmp\\never.pdf"));
  ASSERT_EQ(messages.shown.size(), 1u);
  // Searches for the error number only, which leaves the rest of the wording free to change.
  EXPECT_NE(messages.shown[0].text.find(u"(error 25)"), std::u16string::npos);
  EXPECT_EQ(messages.shown[0].caption, u"Vellumix");
  EXPECT_EQ(messages.shown[0].type, 0x30u);
  // After both failed attempts the paper printer is still active: a missing PDF printer must not
  // leave Word's selection changed.
  EXPECT_EQ(request.Word().ActivePrinter(), kPaperPrinterName);
}

}  // namespace
