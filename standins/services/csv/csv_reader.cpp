/*
 * Parses CSV bytes in a single forward pass. The parser splits on the raw bytes and decodes each
 * field afterwards, which works because in UTF-8 the bytes of a comma, quote or line break never
 * occur inside a longer character. ReadCsv takes the first record as the field names and holds
 * each later record to their number. The first fault throws, so a caller gets a whole table or
 * none.
 */
#include "standins/services/csv/csv_reader.h"

#include <unicode/ustring.h>

#include <fstream>
#include <iterator>
#include <set>

namespace standins::services {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// UTF-8 to UTF-16, refusing ill-formed text.
std::optional<std::u16string> DecodeUtf8(std::string_view bytes) {
  UErrorCode status = U_ZERO_ERROR;
  int32_t unitsNeeded = 0;
  // This first call only measures: without a destination, ICU reports a buffer overflow for any
  // text that is not empty, so that status is expected here. The status must be reset before the
  // second call, as ICU functions do nothing when handed a failure.
  u_strFromUTF8(nullptr, 0, &unitsNeeded, bytes.data(), static_cast<int32_t>(bytes.size()), &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::nullopt;
  std::u16string text(static_cast<size_t>(unitsNeeded), u'\0');
  status = U_ZERO_ERROR;
  u_strFromUTF8(reinterpret_cast<UChar*>(text.data()), unitsNeeded, nullptr, bytes.data(),
                static_cast<int32_t>(bytes.size()), &status);
  if (U_FAILURE(status)) return std::nullopt;
  return text;
}

/// Splits the bytes into records of raw fields, tracking the line of each record and field.
class CsvParser {
 public:
  explicit CsvParser(std::string_view bytes) : bytes_(bytes) {}

  /// The next record's fields; nullopt at the end of the input.
  std::optional<std::vector<std::u16string>> NextRecord() {
    // A final line break leaves the position at the end, so it adds no empty record. An empty line
    // elsewhere does give a record, of one empty field.
    if (at_ >= bytes_.size()) return std::nullopt;
    recordLine_ = line_;
    std::vector<std::u16string> fields;
    for (;;) {
      fields.push_back(ReadField());
      // Only a field that ends the input returns here. After "a," the loop comes round once more
      // and reads an empty second field, since the comma promised one.
      if (at_ >= bytes_.size()) return fields;
      const char separator = bytes_[at_++];
      if (separator == ',') continue;
      if (separator == '\r') ++at_;  // the line feed after it; a lone one was refused in ReadField
      ++line_;
      return fields;
    }
  }

  /// The line on which the last record began.
  int32_t RecordLine() const { return recordLine_; }

 private:
  std::u16string ReadField() {
    // Kept before reading, because a quoted field with line breaks moves line_ on.
    const int32_t fieldLine = line_;
    std::string raw = at_ < bytes_.size() && bytes_[at_] == '"' ? ReadQuoted() : ReadPlain();
    std::optional<std::u16string> text = DecodeUtf8(raw);
    if (!text) throw CsvError(fieldLine, "the text is not UTF-8");
    return *text;
  }

  // Stops at the separator without consuming it; NextRecord takes it and counts the line.
  std::string ReadPlain() {
    const size_t start = at_;
    for (; at_ < bytes_.size(); ++at_) {
      const char c = bytes_[at_];
      if (c == ',' || c == '\n') break;
      if (c == '\r') {
        if (at_ + 1 < bytes_.size() && bytes_[at_ + 1] == '\n') break;
        throw CsvError(line_, "a carriage return without a line feed");
      }
      if (c == '"') throw CsvError(line_, "a quote inside a field that does not start with one");
    }
    return std::string(bytes_.substr(start, at_ - start));
  }

  // Returns the text without its outer quotes, with commas and line breaks kept as they are. The
  // input "a""b" between quotes, that is two quotes in the middle, yields one quote between a and
  // b.
  std::string ReadQuoted() {
    // An unclosed quote swallows the rest of the input, so the error names the line where it
    // opened and not the last one.
    const int32_t openedOn = line_;
    ++at_;  // the opening quote
    std::string raw;
    for (;;) {
      if (at_ >= bytes_.size()) throw CsvError(openedOn, "a quoted field that is never closed");
      const char c = bytes_[at_++];
      if (c == '"') {
        if (at_ < bytes_.size() && bytes_[at_] == '"') {
          raw += '"';
          ++at_;
          continue;
        }
        ExpectFieldEnd();
        return raw;
      }
      // Counting only line feeds makes a CRLF inside quotes one line.
      if (c == '\n') ++line_;
      raw += c;
    }
  }

  // Checks without consuming, so that a quoted field leaves the position on its separator just as
  // a plain one does.
  void ExpectFieldEnd() {
    if (at_ >= bytes_.size()) return;
    const char c = bytes_[at_];
    if (c == ',' || c == '\n') return;
    if (c == '\r' && at_ + 1 < bytes_.size() && bytes_[at_ + 1] == '\n') return;
    throw CsvError(line_, "text after the closing quote of a field");
  }

  std::string_view bytes_;
  size_t at_ = 0;
  int32_t line_ = 1;
  int32_t recordLine_ = 1;
};

void CheckFieldNames(const std::vector<std::u16string>& names) {
  std::set<std::u16string> seen;
  for (const std::u16string& name : names) {
    if (name.empty()) throw CsvError(1, "an empty field name");
    if (!seen.insert(name).second) throw CsvError(1, "a field name given twice");
  }
}

std::string_view WithoutByteOrderMark(std::string_view bytes) {
  // Left in place, the mark would become part of the first field name and FieldIndex would not
  // find that name.
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) bytes.remove_prefix(kByteOrderMark.size());
  return bytes;
}

}  // namespace

CsvError::CsvError(int32_t line, const std::string& problem)
    : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + problem : problem), line_(line) {}

// CheckFieldNames refuses repeated names, so in a table from ReadCsv the first match is the only
// one.
std::optional<size_t> CsvTable::FieldIndex(std::u16string_view name) const {
  for (size_t i = 0; i < fieldNames.size(); ++i) {
    if (fieldNames[i] == name) return i;
  }
  return std::nullopt;
}

CsvTable ReadCsv(std::string_view bytes) {
  CsvParser parser(WithoutByteOrderMark(bytes));
  CsvTable table;
  std::optional<std::vector<std::u16string>> header = parser.NextRecord();
  // Reached for input that is empty or just a byte-order mark. A lone line break gives one empty
  // name instead, which CheckFieldNames refuses.
  if (!header) throw CsvError(1, "no field names");
  CheckFieldNames(*header);
  table.fieldNames = std::move(*header);
  while (std::optional<std::vector<std::u16string>> record = parser.NextRecord()) {
    // An empty line counts as one field, so it is refused here unless the table has a single
    // field, where it is a record with an empty value.
    if (record->size() != table.fieldNames.size()) {
      throw CsvError(parser.RecordLine(), std::to_string(record->size()) +
                                              " fields where the first row names " +
                                              std::to_string(table.fieldNames.size()));
    }
    table.records.push_back(std::move(*record));
  }
  return table;
}

CsvTable ReadCsvFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw CsvError(0, "cannot open " + path.string());
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) throw CsvError(0, "cannot read " + path.string());
  return ReadCsv(bytes);
}

}  // namespace standins::services
