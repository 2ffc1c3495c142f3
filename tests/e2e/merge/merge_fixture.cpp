/*
 * Builds the inputs of the merge tests: a small Word letter with merge fields, a quoted CSV data
 * source, and filler text whose length decides how many pages a letter takes.
 */
#include "merge_fixture.h"

#include <fstream>

#include "standins/document/builder/docx_builder.h"

namespace merge_test {

namespace build = standins::document::build;

void WriteMainDocument(const std::filesystem::path& path, const std::string& extraCode) {
  build::DocxBuilder builder;
  builder.Paragraph("")
      .Paragraph("Dear ", build::Field(" MERGEFIELD Name ", "\u00abName\u00bb"), ",")
      .Paragraph(build::Field(" MERGEFIELD Body \\* MERGEFORMAT ", "\u00abBody\u00bb"));
  if (!extraCode.empty()) builder.Paragraph(build::Field(extraCode, ""));
  builder.Paragraph("With kind regards");
  // The stream is a temporary, so the file is flushed and closed by the end of this statement,
  // before a test can start a merge on it.
  std::ofstream(path, std::ios::binary) << builder.Bytes();
}

void WriteCsv(const std::filesystem::path& path, const std::vector<std::vector<std::string>>& rows) {
  std::ofstream out(path, std::ios::binary);
  for (const std::vector<std::string>& row : rows) {
    // Values go between the quotes as they are: they may hold commas, but a caller must pass none
    // with a double quote.
    for (size_t i = 0; i < row.size(); ++i) out << (i > 0 ? "," : "") << '"' << row[i] << '"';
    out << "\r\n";
  }
}

std::string Words(const std::string& word, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i > 0 ? " " : "") + word;
  return text;
}

}  // namespace merge_test
