/*
 * Lends the PDF library's function tables to the engine for one scope. Tables that were ready
 * beforehand are left alone, both on entry and on exit.
 */
#include "standins/printer/printer_tables.h"

#include "standins/engine/host/engine_tables.h"
#include "standins/engine/testing/engine_test_host.h"
#include "standins/printer/printed_copy.h"

namespace standins::printer {

PrinterTables::PrinterTables() {
  if (engine::Tables().Ready()) return;
  if (!engine::Tables().Adopt(engine::testing::LibraryTables()))
    throw PrintFailed("the PDF library is missing");
  lent_ = true;
}

PrinterTables::~PrinterTables() {
  if (lent_) engine::Tables().Clear();
}

}  // namespace standins::printer
