// The main documents and data sources of the merge tests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace merge_test {

/// Writes a main document: a greeting with the Name field, then the Body field in its own
/// paragraph; `extraCode` adds a paragraph holding a field of that code (NEXT, SKIPIF, ...).
void WriteMainDocument(const std::filesystem::path& path, const std::string& extraCode = "");

/// Writes a data source: the header row, then one row per record, fields quoted.
void WriteCsv(const std::filesystem::path& path, const std::vector<std::vector<std::string>>& rows);

/// `count` copies of a word, as one paragraph's worth of text.
std::string Words(const std::string& word, int count);

}  // namespace merge_test
