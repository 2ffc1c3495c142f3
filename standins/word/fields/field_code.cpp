/*
 * Splits field codes into words and reads meaning from them by position: the keyword comes first,
 * then arguments and backslash switches. The type lookup takes its keyword from the document model
 * and searches two tables, while the hyperlink and bookmark readers share one word splitter.
 * Nothing here keeps state or reports an error; a code that can't be read gives the empty type or
 * empty strings.
 */
#include "standins/word/fields/field_code.h"

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "platform/word/constants.h"
#include "standins/document/model/story_objects.h"

namespace standins::word {
namespace {

using ::word::WdFieldType;

// The size must follow the entries: one too many fails to compile, and one too few leaves a pair
// with an empty name. Names are compared exactly, so an entry matches only a keyword in these
// capitals.
constexpr std::array<std::pair<std::u16string_view, WdFieldType>, 56> kKeywords{{
    {u"=", WdFieldType::Expression},
    {u"ADDRESSBLOCK", WdFieldType::AddressBlock},
    {u"ADVANCE", WdFieldType::Advance},
    {u"ASK", WdFieldType::Ask},
    {u"AUTHOR", WdFieldType::Author},
    {u"AUTONUM", WdFieldType::AutoNum},
    {u"AUTONUMLGL", WdFieldType::AutoNumLegal},
    {u"AUTONUMOUT", WdFieldType::AutoNumOutline},
    {u"AUTOTEXT", WdFieldType::AutoText},
    {u"BIBLIOGRAPHY", WdFieldType::Bibliography},
    {u"CITATION", WdFieldType::Citation},
    {u"COMMENTS", WdFieldType::Comments},
    {u"CREATEDATE", WdFieldType::CreateDate},
    {u"DATE", WdFieldType::Date},
    {u"DOCPROPERTY", WdFieldType::DocProperty},
    {u"DOCVARIABLE", WdFieldType::DocVariable},
    {u"EDITTIME", WdFieldType::EditTime},
    {u"EMBED", WdFieldType::Embed},
    {u"EQ", WdFieldType::Formula},
    {u"FILENAME", WdFieldType::FileName},
    {u"FILESIZE", WdFieldType::FileSize},
    {u"FILLIN", WdFieldType::FillIn},
    {u"FORMCHECKBOX", WdFieldType::FormCheckBox},
    {u"FORMDROPDOWN", WdFieldType::FormDropDown},
    {u"FORMTEXT", WdFieldType::FormTextInput},
    {u"GOTOBUTTON", WdFieldType::GoToButton},
    {u"GREETINGLINE", WdFieldType::GreetingLine},
    {u"HYPERLINK", WdFieldType::Hyperlink},
    {u"IF", WdFieldType::If},
    {u"INCLUDEPICTURE", WdFieldType::IncludePicture},
    {u"INCLUDETEXT", WdFieldType::IncludeText},
    {u"INDEX", WdFieldType::Index},
    {u"KEYWORDS", WdFieldType::KeyWord},
    {u"LASTSAVEDBY", WdFieldType::LastSavedBy},
    {u"LINK", WdFieldType::Link},
    {u"LISTNUM", WdFieldType::ListNum},
    {u"MACROBUTTON", WdFieldType::MacroButton},
    {u"MERGEFIELD", WdFieldType::MergeField},
    {u"NOTEREF", WdFieldType::NoteRef},
    {u"NUMCHARS", WdFieldType::NumChars},
    {u"NUMPAGES", WdFieldType::NumPages},
    {u"NUMWORDS", WdFieldType::NumWords},
    {u"PAGE", WdFieldType::Page},
    {u"PAGEREF", WdFieldType::PageRef},
    {u"PRINT", WdFieldType::Print},
    {u"QUOTE", WdFieldType::Quote},
    {u"REF", WdFieldType::Ref},
    {u"SECTION", WdFieldType::Section},
    {u"SECTIONPAGES", WdFieldType::SectionPages},
    {u"SEQ", WdFieldType::Sequence},
    {u"SET", WdFieldType::Set},
    {u"SHAPE", WdFieldType::Shape},
    {u"STYLEREF", WdFieldType::StyleRef},
    {u"SUBJECT", WdFieldType::Subject},
    {u"SYMBOL", WdFieldType::Symbol},
    {u"TOC", WdFieldType::Toc},
}};

constexpr std::array<std::pair<std::u16string_view, WdFieldType>, 10> kMoreKeywords{{
    {u"NEXT", WdFieldType::Next},
    {u"NEXTIF", WdFieldType::NextIf},
    {u"SKIPIF", WdFieldType::SkipIf},
    {u"MERGEREC", WdFieldType::MergeRec},
    {u"MERGESEQ", WdFieldType::MergeSeq},
    {u"TC", WdFieldType::TocEntry},
    {u"TITLE", WdFieldType::Title},
    {u"TOA", WdFieldType::ToA},
    {u"TA", WdFieldType::ToAEntry},
    {u"XE", WdFieldType::IndexEntry},
}};

/// The words of a code; a quoted argument is one word without its quotes.
std::vector<std::u16string> Words(std::u16string_view code) {
  // `HYPERLINK "a b" \l "c"` gives four words: HYPERLINK, a b, \l and c. A quote counts only at
  // the start of a word; further in, it's kept as an ordinary character.
  std::vector<std::u16string> words;
  size_t i = 0;
  while (i < code.size()) {
    while (i < code.size() && (code[i] == u' ' || code[i] == u'\t')) ++i;
    if (i >= code.size()) break;
    std::u16string word;
    if (code[i] == u'"') {
      for (++i; i < code.size() && code[i] != u'"'; ++i) word += code[i];
      // Steps over the closing quote. If there was none, the word took the rest of the code and
      // `i` is now past the end, which both loop conditions allow for. An empty pair of quotes
      // still adds an empty word, so later arguments keep their places.
      ++i;
    } else {
      for (; i < code.size() && code[i] != u' ' && code[i] != u'\t'; ++i) word += code[i];
    }
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace

int32_t FieldTypeOf(std::u16string_view code) {
  const std::u16string keyword = document::FieldKeyword(code);
  if (keyword.empty()) return static_cast<int32_t>(WdFieldType::Empty);
  using Table = std::span<const std::pair<std::u16string_view, WdFieldType>>;
  // The spans give the two arrays, which differ in size and so in type, one type to loop over.
  for (const Table table : {Table(kKeywords), Table(kMoreKeywords)}) {
    for (const auto& [name, type] : table) {
      if (name == keyword) return static_cast<int32_t>(type);
    }
  }
  // A keyword that runs on after the sign, such as `=1+2`, equals no table entry, so its first
  // character decides.
  if (keyword.front() == u'=') return static_cast<int32_t>(WdFieldType::Expression);
  return static_cast<int32_t>(WdFieldType::Empty);
}

HyperlinkCode ParseHyperlinkCode(std::u16string_view code) {
  HyperlinkCode link;
  const std::vector<std::u16string> words = Words(code);
  // Starts at 1 because word 0 is the keyword, which isn't checked here.
  for (size_t i = 1; i < words.size(); ++i) {
    const std::u16string& word = words[i];
    const bool hasValue = i + 1 < words.size();
    // `hasValue` keeps the `++i` within the list. A switch that ends the code falls through to the
    // last branch, which ignores it for its backslash. A repeated switch overwrites the earlier
    // value, whereas the first address found is kept.
    if ((word == u"\\l" || word == u"\\L") && hasValue) {
      link.subAddress = words[++i];
    } else if ((word == u"\\o" || word == u"\\O") && hasValue) {
      link.screenTip = words[++i];
    } else if ((word == u"\\t" || word == u"\\T") && hasValue) {
      // Stepping over the value keeps it from being taken for the address: `HYPERLINK \t "main"
      // "a.htm"` yields a.htm.
      ++i;  // the target frame
    } else if (!word.empty() && word.front() != u'\\' && link.address.empty()) {
      link.address = word;
    }
  }
  return link;
}

std::u16string ReferencedBookmark(std::u16string_view code) {
  const std::vector<std::u16string> words = Words(code);
  // `PAGEREF Mark \h` gives Mark, but `PAGEREF \h Mark` gives nothing, since only the word right
  // after the keyword is considered.
  if (words.size() < 2 || words[1].empty() || words[1].front() == u'\\') return {};
  return words[1];
}

}  // namespace standins::word
