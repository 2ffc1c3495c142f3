#include "cli/password_file.h"

#include <fstream>
#include <iostream>

namespace cli {
namespace {

std::optional<std::string> FirstLine(std::istream& input) {
  std::string line;
  if (!std::getline(input, line) && line.empty()) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

std::optional<std::string> ReadPasswordFile(const std::string& file) {
  if (file == kStandardInput) return FirstLine(std::cin);
  std::ifstream input(file, std::ios::binary);
  if (!input) return std::nullopt;
  return FirstLine(input);
}

}  // namespace cli
