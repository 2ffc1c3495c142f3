/*
 * Parses a field code into the name it merges and looks that name up in a record. An empty name
 * tells the caller that the field is not one to fill.
 */
#include "standins/word/mailmerge/merge_record.h"

#include "standins/document/model/ascii_case.h"

namespace standins::word {
namespace {

constexpr std::u16string_view kMergeFieldKeyword = u"MERGEFIELD";

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\u00A0'; }

size_t SkipSpaces(std::u16string_view text, size_t at) {
  while (at < text.size() && IsSpace(text[at])) ++at;
  return at;
}

/// The token at `at`: a quoted text without its quotes, or the run of characters up to a space.
std::u16string TokenAt(std::u16string_view text, size_t at) {
  if (at < text.size() && text[at] == u'"') {
    const size_t close = text.find(u'"', at + 1);
    // For "First Name" in quotes at 0, the closing quote is at 11 and the 10 characters between
    // are taken. Without a closing quote the rest of the text is the name.
    return std::u16string(text.substr(at + 1, close == std::u16string_view::npos ? close : close - at - 1));
  }
  size_t end = at;
  while (end < text.size() && !IsSpace(text[end])) ++end;
  return std::u16string(text.substr(at, end - at));
}

}  // namespace

std::u16string MergeRecord::ValueOf(std::u16string_view name) const {
  // The first match wins when two fields share a name.
  for (const auto& [field, value] : fields)
    if (document::EqualsIgnoringCase(field, name)) return value;
  return {};
}

std::u16string MergeFieldName(std::u16string_view code) {
  const size_t start = SkipSpaces(code, 0);
  const std::u16string keyword = TokenAt(code, start);
  if (!document::EqualsIgnoringCase(keyword, kMergeFieldKeyword)) return {};
  const size_t nameStart = SkipSpaces(code, start + keyword.size());
  // A backslash starts a switch, so a code with switches but no name yields no name.
  if (nameStart >= code.size() || code[nameStart] == u'\\') return {};
  return TokenAt(code, nameStart);
}

}  // namespace standins::word
