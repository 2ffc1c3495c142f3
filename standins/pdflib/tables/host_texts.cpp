/*
 * Stores UTF-16 texts in a locked, process-wide table behind handles, and converts between UTF-16
 * and the byte forms of PDF text strings. The UTF-8 copies sit in a second map under the same
 * index, so that a plain C pointer can be handed out and both copies go when the text is
 * destroyed.
 */
#include "standins/pdflib/tables/host_texts.h"

#include <map>
#include <mutex>

#include "platform/win/text.h"
#include "standins/pdflib/documents/handles.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/fonts/windows_1252.h"

namespace standins::pdflib {
namespace {

struct TextTable {
  std::mutex lock;
  uint32_t last = 0;
  std::map<uint32_t, std::u16string> texts;
  std::map<uint32_t, std::string> utf8;
};

TextTable& Texts() {
  static auto* table = new TextTable;
  return *table;
}

bool IsAscii(const std::u16string& text) {
  for (char16_t c : text) {
    if (c >= 0x80) return false;
  }
  return true;
}

}  // namespace

pdf::HostText NewHostText(std::u16string text) {
  TextTable& table = Texts();
  std::lock_guard guard(table.lock);
  table.texts[++table.last] = std::move(text);
  return pdf::HostText(MakeHandle(0, HandleSpace::kHostText, table.last));
}

// Callers can change the text in place through the reference, outside the lock; it stays valid
// until the text is destroyed.
std::u16string& HostTextOf(pdf::HostText text) {
  TextTable& table = Texts();
  std::lock_guard guard(table.lock);
  const HandleParts parts = SplitHandle(text.Value());
  auto found = table.texts.find(parts.index);
  if (parts.space != HandleSpace::kHostText || found == table.texts.end()) {
    Raise(ErrorCode::kBadArgument, "unknown text object");
  }
  return found->second;
}

void DestroyHostText(pdf::HostText text) {
  TextTable& table = Texts();
  std::lock_guard guard(table.lock);
  table.texts.erase(SplitHandle(text.Value()).index);
  table.utf8.erase(SplitHandle(text.Value()).index);
}

const char* Utf8Of(pdf::HostText text) {
  // HostTextOf locks too, so the conversion has to come before the guard.
  const std::string converted = win::Utf16ToUtf8(HostTextOf(text));
  TextTable& table = Texts();
  std::lock_guard guard(table.lock);
  std::string& kept = table.utf8[SplitHandle(text.Value()).index];
  // Each call converts afresh and overwrites the kept string, so a pointer from an earlier call
  // for this handle must no longer be used.
  kept = converted;
  return kept.c_str();
}

std::string ToPdfTextString(const std::u16string& text) {
  if (IsAscii(text)) return std::string(text.begin(), text.end());
  std::string bytes = "\xFE\xFF";
  // High byte first: U+20AC becomes 20 AC. A character outside the basic plane is written as its
  // two surrogates.
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c >> 8));
    bytes.push_back(static_cast<char>(c & 0xFF));
  }
  return bytes;
}

std::u16string FromPdfTextString(const std::string& bytes) {
  if (bytes.size() >= 2 && static_cast<uint8_t>(bytes[0]) == 0xFE && static_cast<uint8_t>(bytes[1]) == 0xFF) {
    std::u16string text;
    // Starts after the mark and takes whole pairs only: FE FF 00 41 42 gives "A", and the odd last
    // byte is dropped.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
      text.push_back(
          static_cast<char16_t>((static_cast<uint8_t>(bytes[i]) << 8) | static_cast<uint8_t>(bytes[i + 1])));
    }
    return text;
  }
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return win::Utf8ToUtf16(bytes.substr(3));
  std::u16string text;
  for (char byte : bytes) text.push_back(Windows1252ToUnicode(static_cast<uint8_t>(byte)));
  return text;
}

}  // namespace standins::pdflib
