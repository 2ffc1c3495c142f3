#include "platform/win/printers.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "platform/win/error_codes.h"

namespace win {
namespace {

struct Printer {
  std::u16string name;
  std::shared_ptr<PrintProcessor> processor;
};

struct Spooler {
  std::mutex lock;
  std::vector<Printer> printers;
  std::u16string defaultPrinter;

  std::vector<Printer>::iterator Find(std::u16string_view name) {
    return std::find_if(printers.begin(), printers.end(), [&](const Printer& p) { return p.name == name; });
  }
};

// Never destroyed: a printer may be used while statics are destroyed.
Spooler& TheSpooler() {
  static Spooler* const spooler = new Spooler;
  return *spooler;
}

BOOL Fail(DWORD code) {
  SetLastError(code);
  return 0;
}

}  // namespace

BOOL AddPrinterW(std::u16string_view name, PrintProcessor processor) {
  Spooler& spooler = TheSpooler();
  const std::lock_guard guard(spooler.lock);
  if (spooler.Find(name) != spooler.printers.end()) return Fail(ERROR_PRINTER_ALREADY_EXISTS);
  spooler.printers.push_back({std::u16string(name), std::make_shared<PrintProcessor>(std::move(processor))});
  return 1;
}

BOOL DeletePrinterW(std::u16string_view name) {
  Spooler& spooler = TheSpooler();
  const std::lock_guard guard(spooler.lock);
  const auto found = spooler.Find(name);
  if (found == spooler.printers.end()) return Fail(ERROR_INVALID_PRINTER_NAME);
  spooler.printers.erase(found);
  if (spooler.defaultPrinter == name) spooler.defaultPrinter.clear();
  return 1;
}

std::vector<std::u16string> EnumPrinterNames() {
  Spooler& spooler = TheSpooler();
  const std::lock_guard guard(spooler.lock);
  std::vector<std::u16string> names;
  for (const Printer& printer : spooler.printers) names.push_back(printer.name);
  return names;
}

BOOL GetDefaultPrinterW(std::u16string& name) {
  Spooler& spooler = TheSpooler();
  const std::lock_guard guard(spooler.lock);
  if (spooler.defaultPrinter.empty()) return Fail(ERROR_FILE_NOT_FOUND);
  name = spooler.defaultPrinter;
  return 1;
}

BOOL SetDefaultPrinterW(std::u16string_view name) {
  {
    Spooler& spooler = TheSpooler();
    const std::lock_guard guard(spooler.lock);
    if (spooler.Find(name) == spooler.printers.end()) return Fail(ERROR_INVALID_PRINTER_NAME);
    spooler.defaultPrinter = name;
  }
  PostToAllTopLevelWindows(WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(kPrinterSettingSection));
  return 1;
}

DWORD PrintJobW(std::u16string_view printer, const PrintJob& job) {
  std::shared_ptr<PrintProcessor> processor;
  {
    Spooler& spooler = TheSpooler();
    const std::lock_guard guard(spooler.lock);
    const auto found = spooler.Find(printer);
    if (found == spooler.printers.end()) return ERROR_INVALID_PRINTER_NAME;
    processor = found->processor;
  }
  return (*processor)(job);
}

}  // namespace win
