// The one-line reason why a file cannot be opened.
#pragma once

#include <stdexcept>
#include <string>

namespace standins::document {

/// Why a file could not be read as a document: a single line, fit for the user.
class PackageError : public std::runtime_error {
 public:
  explicit PackageError(const std::string& reason) : std::runtime_error(reason) {}
};

}  // namespace standins::document
