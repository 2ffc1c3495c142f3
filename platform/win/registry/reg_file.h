// The .reg text format: reading it into operations and writing operations back.
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\Software\Orvel\Orvel Pendrix\QX\PendLogging]
//   "uEnablePendLogging"=dword:00000008
//   "LogFilteringStr"="[msg]"
//   @="the default value"
//   "raw"=hex:01,02
//   "typed"=hex(b):01,00,00,00,00,00,00,00
//   "removed"=-
//
//   [-HKEY_CURRENT_USER\Software\Removed\Tree]
//
// A quoted text holds its terminating NUL, as the format has it; other data is stored byte for byte.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/win/registry/operation.h"

namespace win::registry {

/// A .reg file that cannot be read, with the line (from 1) where reading stopped.
class RegFileError : public std::runtime_error {
 public:
  RegFileError(size_t line, const std::string& message);
  /// The line, counted from 1.
  size_t Line() const { return line_; }

 private:
  size_t line_;
};

/// The operations of a .reg file, in file order. The bytes may be UTF-8 or UTF-16 with a byte-order
/// mark. Throws RegFileError for text that is not a .reg file.
Operations ParseRegFile(std::string_view bytes);

/// A .reg file that carries out the operations in order: UTF-8, or UTF-16LE with its byte-order
/// mark when a name or text holds a lone surrogate, which UTF-8 cannot carry.
std::string WriteRegFile(const Operations& operations);

}  // namespace win::registry
