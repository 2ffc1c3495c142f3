/*
 * Enumerates the registry values under the bookmark styles key and stops at the first one that
 * qualifies and occurs in the Word document. ReadValue fetches a value, Counts applies the rules
 * to its parsed numbers and the add-in's flag, and StyleUsed runs Word's search last. Word
 * failures are absorbed in the helpers, while errors from the add-in's object pass through to the
 * caller.
 */
#include "module/marking/bookmark_styles.h"

#include <array>
#include <string>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/marking/bookmark_style_options.h"
#include "platform/win/error_codes.h"
#include "platform/win/registry.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

constexpr win::DWORD kNameChars = 261;
// In bytes, as RegEnumValueW counts data, whereas the name size is in characters; 522 bytes are
// 261 UTF-16 units.
constexpr win::DWORD kDataBytes = 522;
constexpr int32_t kHighestLevel = 9;

/// The registry key, closed on every way out.
class OpenKey {
 public:
  OpenKey() {
    open_ = win::RegOpenKeyExW(win::HKEY_CURRENT_USER, kBookmarkStylesKey, win::KEY_READ, &key_) ==
            win::ERROR_SUCCESS;
  }
  ~OpenKey() {
    // Closes the key only if opening succeeded; otherwise key_ holds no handle to release.
    if (open_) win::RegCloseKey(key_);
  }
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;
  explicit operator bool() const { return open_; }
  win::HKEY Get() const { return key_; }

 private:
  win::HKEY key_{};
  bool open_ = false;
};

struct StyleValue {
  std::u16string name;
  std::u16string data;
  bool isText = false;
};

/// Value `index` of the key; false at the end or when it does not fit the buffers.
bool ReadValue(const OpenKey& key, win::DWORD index, StyleValue& value) {
  std::array<char16_t, kNameChars> name{};
  std::array<char16_t, kDataBytes / 2> data{};
  // Both sizes go in as capacities and come back as lengths, so they are set afresh for each
  // value.
  win::DWORD nameChars = kNameChars;
  win::DWORD dataBytes = kDataBytes;
  win::DWORD type = 0;
  if (win::RegEnumValueW(key.Get(), index, name.data(), &nameChars, &type, data.data(), &dataBytes) !=
      win::ERROR_SUCCESS)
    return false;
  const size_t chars = dataBytes / 2;
  // Data that fills the whole buffer is refused too: 522 bytes give 261 units, which equals the
  // array size.
  if (chars >= data.size()) return false;
  value.name.assign(name.data(), nameChars);
  // The stored size of a REG_SZ usually includes its terminating zero, so trailing zeros are
  // stripped next.
  value.data.assign(data.data(), chars);
  while (!value.data.empty() && value.data.back() == u'\0') value.data.pop_back();
  value.isText = type == win::REG_SZ;
  return true;
}

/// Whether Word finds the style in the whole document: false when Word does not accept the
/// style; any other failure of the search counts as found.
bool StyleUsed(const word::Document& document, const std::u16string& name) {
  return SwallowOr(ErrorKinds::Com, "ReadBookmarkStyles", true, [&] {
    const word::Range whole = document.Range();
    // Moves the user-visible selection to the whole document.
    whole.Select();
    const word::Find find = whole.Find();
    if (!Swallow(ErrorKinds::Com, "ReadBookmarkStyles", [&] { find.SetStyle(name); })) return false;
    return find.Execute();
  });
}

// A failed lookup, for instance of a style the document lacks, counts as not custom.
bool CustomStyle(const word::Document& document, const std::u16string& name) {
  return SwallowOr(ErrorKinds::Com, "ReadBookmarkStyles", false,
                   [&] { return !document.Styles().Item(name).BuiltIn(); });
}

bool Counts(CConversionContext& context, const word::Document& document, const StyleValue& value) {
  const BookmarkStyleData data = ParseBookmarkStyleData(value.data);
  // For a flagged style the second number is ignored: "0|0|1|" can count here, but an unflagged
  // style with that data is rejected by the range check below.
  if (marking::BookmarkStyleFlag(context, value.name))
    return data.first == 0 && StyleUsed(document, value.name);
  if (!CustomStyle(document, value.name)) return false;
  if (data.second < 1 || data.second > kHighestLevel || data.first != 0) return false;
  return StyleUsed(document, value.name);
}

// Advances `at` past an optional sign and the digits; without either it returns 0 and leaves `at`
// unchanged.
int32_t ReadNumber(std::u16string_view text, size_t& at) {
  int32_t sign = 1;
  if (at < text.size() && (text[at] == u'-' || text[at] == u'+')) sign = text[at++] == u'-' ? -1 : 1;
  int32_t value = 0;
  while (at < text.size() && text[at] >= u'0' && text[at] <= u'9') value = value * 10 + (text[at++] - u'0');
  return sign * value;
}

}  // namespace

BookmarkStyleData ParseBookmarkStyleData(std::u16string_view data) {
  BookmarkStyleData parsed;
  int32_t* fields[] = {&parsed.first, &parsed.second, &parsed.third};
  size_t at = 0;
  for (int32_t* field : fields) {
    const size_t before = at;
    *field = ReadNumber(data, at);
    // Stops at the first field that is unreadable or lacks its bar, leaving later ones 0: "0|3"
    // gives 0, 3, 0, and "5|x|7" gives 5, 0, 0.
    if (at == before || at >= data.size() || data[at] != u'|') break;
    ++at;
  }
  return parsed;
}

bool ReadBookmarkStyles(CConversionContext& context) {
  const OpenKey key;
  if (!key) return false;
  const word::Document document(context.wordDocument);
  StyleValue value;
  for (win::DWORD index = 0; ReadValue(key, index, value); ++index) {
    if (value.isText && Counts(context, document, value)) return true;
  }
  return false;
}

}  // namespace vlmx
