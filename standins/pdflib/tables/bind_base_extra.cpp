// BaseExtra: host text objects.
#include "platform/pdf/base_extra.h"

#include <cstdlib>
#include <cstring>

#include "platform/pdf/table_builder.h"
#include "platform/win/text.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/fonts/windows_1252.h"
#include "standins/pdflib/tables/guarded.h"
#include "standins/pdflib/tables/host_texts.h"
#include "standins/pdflib/tables/library_tables.h"

namespace standins::pdflib {
namespace {

namespace extra = pdf::BaseExtra;

std::u16string FromEncoding(const void* text, int32_t encoding) {
  if (text == nullptr) return {};
  if (encoding == pdf::kTextUtf16) return std::u16string(static_cast<const char16_t*>(text));
  const std::string narrow(static_cast<const char*>(text));
  if (encoding == pdf::kTextUtf8) return win::Utf8ToUtf16(narrow);
  std::u16string wide;
  for (char byte : narrow) wide.push_back(Windows1252ToUnicode(static_cast<uint8_t>(byte)));
  return wide;
}

template <typename Unit>
Unit* CopyUnits(const std::basic_string<Unit>& text) {
  auto* copy = static_cast<Unit*>(std::malloc((text.size() + 1) * sizeof(Unit)));
  if (copy == nullptr) throw std::bad_alloc();
  std::memcpy(copy, text.data(), text.size() * sizeof(Unit));
  copy[text.size()] = Unit{};
  return copy;
}

void* CopyAs(pdf::HostText text, int16_t encoding) {
  const std::u16string& wide = HostTextOf(text);
  if (encoding == pdf::kTextUtf16) return CopyUnits(wide);
  if (encoding == pdf::kTextUtf8) return CopyUnits(win::Utf16ToUtf8(wide));
  std::string narrow;
  for (char16_t c : wide) {
    const uint8_t byte = UnicodeToWindows1252(c);
    narrow.push_back(byte == 0 && c != 0 ? '?' : static_cast<char>(byte));
  }
  return CopyUnits(narrow);
}

void Replace(pdf::HostText text, pdf::HostText find, pdf::HostText replacement) {
  const std::u16string needle = HostTextOf(find);
  const std::u16string with = HostTextOf(replacement);
  std::u16string& target = HostTextOf(text);
  if (needle.empty()) return;
  if (const size_t at = target.find(needle); at != std::u16string::npos)
    target.replace(at, needle.size(), with);
}

}  // namespace

void BindBaseExtra(pdf::TableBuilder& tables) {
  tables.Bind(extra::NewText, Guard([]() { return NewHostText({}); }));
  tables.Bind(extra::NewTextFrom, Guard([](const void* text, int32_t encoding) {
                return NewHostText(FromEncoding(text, encoding));
              }));
  tables.Bind(extra::NewTextFromNarrow, Guard([](const char* text, int32_t encoding) {
                return NewHostText(FromEncoding(text, encoding));
              }));
  tables.Bind(extra::NewTextFromUtf8,
              Guard([](const char* text) { return NewHostText(FromEncoding(text, pdf::kTextUtf8)); }));
  tables.Bind(extra::Destroy, Guarded<&DestroyHostText>);
  tables.Bind(extra::WideChars, Guard([](pdf::HostText text) { return HostTextOf(text).c_str(); }));
  tables.Bind(extra::CopyAs, Guarded<&CopyAs>);
  tables.Bind(extra::CString, Guard([](pdf::HostText text, int32_t) { return Utf8Of(text); }));
  tables.Bind(extra::Append, Guard([](pdf::HostText text, pdf::HostText more) {
                const std::u16string tail = HostTextOf(more);
                HostTextOf(text) += tail;
              }));
  tables.Bind(extra::Copy, Guard([](pdf::HostText text) { return NewHostText(HostTextOf(text)); }));
  tables.Bind(extra::Replace, Guarded<&Replace>);
  tables.Bind(extra::IsEmpty, Guard([](pdf::HostText text) { return HostTextOf(text).empty(); }));
}

}  // namespace standins::pdflib
