// Writing a zip archive into memory.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace standins::document {

/// Collects entries and writes them as one deflated zip archive.
class ZipWriter {
 public:
  /// Adds an entry; names are written as given, in the order added.
  void Add(std::string name, std::string bytes);
  /// The archive's bytes; throws std::runtime_error when libzip fails.
  std::string Finish() const;

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace standins::document
