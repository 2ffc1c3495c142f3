// The PDF library's tables for a print. The printer shares the engine's drawing code, which calls
// the library through the engine's tables: when the engine was not started, the printer lends
// them the library's own for the length of the print.
#pragma once

namespace standins::printer {

/// Makes the engine's tables ready while it lives; forgets them at its end only if it set them.
class PrinterTables {
 public:
  PrinterTables();
  ~PrinterTables();
  PrinterTables(const PrinterTables&) = delete;
  PrinterTables& operator=(const PrinterTables&) = delete;

 private:
  bool lent_ = false;
};

}  // namespace standins::printer
