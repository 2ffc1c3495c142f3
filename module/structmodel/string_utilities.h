// Small text utilities that the tagging, the detectors and the styling share. Pure functions of
// their arguments: they touch neither Word nor the host library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vlmx {

/// Whether every character is white space; true for the empty string.
bool IsAllWhitespace(std::u16string s);

/// Whether some character is a lower-case letter.
bool ContainsLowercaseLetter(std::u16string s);

/// How often the needle occurs, overlapping occurrences included ("aa" occurs twice in "aaa"); an
/// empty needle occurs at every position, the end included.
int32_t CountOccurrences(std::u16string text, std::u16string needle);

/// Whether an ECMAScript regular expression matches anywhere in the text; an invalid pattern
/// throws std::regex_error.
bool RegexSearch(std::string text, std::string pattern);

/// The decimal integers of the delimited tokens of a text, empty tokens skipped; a token that
/// does not start with a number gives 0.
std::vector<int32_t> SplitIntegers(std::string text, char delimiter);

/// Whether the text ends with the suffix; an empty suffix always does.
bool EndsWith(std::string text, std::string suffix);

/// The text without the bytes of the set at its start and end.
std::string TrimCharacters(std::string text, std::string set);

}  // namespace vlmx
