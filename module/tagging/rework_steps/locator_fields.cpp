#include "module/tagging/rework_steps/locator_fields.h"

#include <cstdlib>

namespace vlmx {

// strtol is what the scan of %ld does for each number; a whole scanf per locator cost a
// thousand instructions, on a path that reads one locator per paragraph.
int ReadLocatorFields(const char* text, std::string_view letters, std::span<long> numbers) {
  int read = 0;
  for (const char letter : letters) {
    if (*text != letter) break;
    char* end = nullptr;
    const long number = std::strtol(text + 1, &end, 10);
    if (end == text + 1) break;
    numbers[static_cast<size_t>(read++)] = number;
    text = end;
  }
  return read;
}

}  // namespace vlmx
