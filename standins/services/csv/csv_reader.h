// The mail merge's data source: a CSV file (RFC 4180) in UTF-8, with or without a byte-order
// mark, whose first row names the fields.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace standins::services {

/// A malformed data source; the message names the line (1-based, counting the line breaks inside
/// quoted fields) where the fault was found.
class CsvError : public std::runtime_error {
 public:
  CsvError(int32_t line, const std::string& problem);
  /// The line of the fault; 0 when the file could not be read at all.
  int32_t Line() const { return line_; }

 private:
  int32_t line_;
};

/// The field names and the records of a data source; every record has one value per field.
struct CsvTable {
  std::vector<std::u16string> fieldNames;
  std::vector<std::vector<std::u16string>> records;

  /// The position of a field, compared exactly; nullopt when there is no such field.
  std::optional<size_t> FieldIndex(std::u16string_view name) const;
};

/// Parses a data source's bytes. Fields are separated by commas and records by CRLF or LF; a
/// quoted field may hold commas, line breaks and doubled quotes. The last line break is optional.
/// Throws CsvError for an unclosed or stray quote, a lone carriage return, a record whose field
/// count differs from the first row's, an empty or repeated field name, or text that is not UTF-8.
CsvTable ReadCsv(std::string_view bytes);

/// Reads and parses a data source file.
CsvTable ReadCsvFile(const std::filesystem::path& path);

}  // namespace standins::services
