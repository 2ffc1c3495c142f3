// Fuzzes the CSV reader of the mail merge's data source.
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "standins/services/csv/csv_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    // A table that comes back without a CsvError has at least one field name, even for empty
    // input.
    const standins::services::CsvTable table =
        standins::services::ReadCsv(std::string_view(reinterpret_cast<const char*>(data), size));
    VLMX_FUZZ_CHECK(!table.fieldNames.empty());
    // Rows shorter or longer than the header must not come out of the reader as they stand.
    for (const auto& record : table.records) VLMX_FUZZ_CHECK(record.size() == table.fieldNames.size());
  } catch (const standins::services::CsvError& error) {
    VLMX_FUZZ_CHECK(error.Line() >= 1);
  }
  return 0;
}
