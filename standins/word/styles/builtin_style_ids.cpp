/*
 * Maps built-in style numbers to names through a constant table that is searched from the front.
 * The numbers have gaps, so the table stores each number beside its name instead of using it as an
 * index.
 */
#include "standins/word/styles/builtin_style_ids.h"

#include <array>
#include <utility>

namespace standins::word {
namespace {

using Entry = std::pair<int32_t, std::u16string_view>;

// Each name is one that the document model makes on demand when the file lacks it.
constexpr std::array<Entry, 33> kBuiltInStyles{{
    {-1, u"Normal"},
    {-2, u"Heading 1"},
    {-3, u"Heading 2"},
    {-4, u"Heading 3"},
    {-5, u"Heading 4"},
    {-6, u"Heading 5"},
    {-7, u"Heading 6"},
    {-8, u"Heading 7"},
    {-9, u"Heading 8"},
    {-10, u"Heading 9"},
    {-20, u"TOC 1"},
    {-21, u"TOC 2"},
    {-22, u"TOC 3"},
    {-23, u"TOC 4"},
    {-30, u"Footnote Text"},
    {-31, u"Comment Text"},
    {-32, u"Header"},
    {-33, u"Footer"},
    {-35, u"Caption"},
    {-36, u"Table of Figures"},
    {-39, u"Footnote Reference"},
    {-40, u"Comment Reference"},
    {-41, u"Line Number"},
    {-42, u"Page Number"},
    {-43, u"Endnote Reference"},
    {-44, u"Endnote Text"},
    {-63, u"Title"},
    {-66, u"Default Paragraph Font"},
    {-75, u"Subtitle"},
    {-86, u"Hyperlink"},
    {-87, u"FollowedHyperlink"},
    {-88, u"Strong"},
    {-89, u"Emphasis"},
}};

}  // namespace

// The view points at a string literal, so it stays valid for the whole run. -2 gives "Heading 1";
// 0, positive numbers and gaps such as -11 give nullopt.
std::optional<std::u16string_view> BuiltInStyleName(int32_t id) {
  for (const auto& [number, name] : kBuiltInStyles)
    if (number == id) return name;
  return std::nullopt;
}

}  // namespace standins::word
