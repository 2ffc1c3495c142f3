/*
 * Takes words off the front of a text view, which shrinks with each one read, and accepts a word
 * as a number only when strtod consumes all of it.
 */
#include "standins/pdflib/content/content_words.h"

#include <cstdlib>

namespace standins::pdflib {
namespace {

/// White space as the classic locale's `isspace` counts it.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

bool ContentWords::Next(std::string& word) {
  size_t start = 0;
  while (start < rest_.size() && IsSpace(rest_[start])) ++start;
  if (start == rest_.size()) {
    rest_ = {};
    return false;
  }
  size_t end = start;
  while (end < rest_.size() && !IsSpace(rest_[end])) ++end;
  word.assign(rest_.substr(start, end - start));
  rest_.remove_prefix(end);
  return true;
}

std::optional<double> WordNumber(const std::string& word) {
  char* end = nullptr;
  const double value = std::strtod(word.c_str(), &end);
  // An empty word leaves `end` at its start and "12pt" leaves "pt" unread, so neither gives a
  // number.
  if (end == word.c_str() || *end != '\0') return std::nullopt;
  return value;
}

}  // namespace standins::pdflib
