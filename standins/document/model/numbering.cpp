/*
 * Turns list counters into text and finds the level settings behind a numbering id. Lookups go
 * from instance to abstract numbering and give null when a link is absent, so callers have to test
 * the result. The returned pointers lead into the maps here and last only as long as the entries
 * do.
 */
#include "standins/document/model/numbering.h"

#include <array>

namespace standins::document {
namespace {

constexpr int32_t kMaxRoman = 3999;
constexpr int32_t kLettersInAlphabet = 26;

// Widens char by char, which is right only for ASCII; the callers here pass digits and Latin
// letters.
std::u16string Ascii(std::string_view text) { return std::u16string(text.begin(), text.end()); }

std::u16string Roman(int32_t value, bool upper) {
  static constexpr std::array<std::pair<int32_t, std::string_view>, 13> kParts{{{1000, "m"},
                                                                                {900, "cm"},
                                                                                {500, "d"},
                                                                                {400, "cd"},
                                                                                {100, "c"},
                                                                                {90, "xc"},
                                                                                {50, "l"},
                                                                                {40, "xl"},
                                                                                {10, "x"},
                                                                                {9, "ix"},
                                                                                {5, "v"},
                                                                                {4, "iv"},
                                                                                {1, "i"}}};
  // Values without a Roman form, zero and below or above 3999, fall back to plain digits.
  if (value <= 0 || value > kMaxRoman) return Ascii(std::to_string(value));
  std::string out;
  // The table must stay in descending order with the subtractive pairs in it, since the largest
  // amount that fits is taken first: 1994 gives m, cm, xc, iv.
  for (const auto& [amount, letters] : kParts) {
    for (; value >= amount; value -= amount) out += letters;
  }
  if (upper) {
    for (char& c : out) c = static_cast<char>(c - 'a' + 'A');
  }
  return Ascii(out);
}

/// a..z, then aa..zz, and so on, as Word counts letters.
std::u16string Letters(int32_t value, bool upper) {
  if (value <= 0) return Ascii(std::to_string(value));
  // The letter repeats rather than counting in base 26: 26 is "z", 27 is "aa", 28 is "bb".
  // Subtracting one first keeps 26 in the first round. The length is capped at 64 letters, so a
  // huge counter can't build a huge label.
  const int32_t repeat = (value - 1) / kLettersInAlphabet + 1;
  const char16_t letter = static_cast<char16_t>((upper ? u'A' : u'a') + (value - 1) % kLettersInAlphabet);
  return std::u16string(static_cast<size_t>(std::min(repeat, 64)), letter);
}

std::u16string Ordinal(int32_t value) {
  const int32_t lastTwo = value % 100;
  const int32_t last = value % 10;
  std::string_view suffix = "th";
  // Numbers ending in 11 to 13 keep "th", so 112 gives "112th" while 122 gives "122nd".
  if (lastTwo < 11 || lastTwo > 13) {
    if (last == 1) suffix = "st";
    if (last == 2) suffix = "nd";
    if (last == 3) suffix = "rd";
  }
  return Ascii(std::to_string(value)) + Ascii(suffix);
}

}  // namespace

std::u16string FormatListNumber(int32_t value, std::string_view format) {
  if (format == "bullet" || format == "none") return {};
  if (format == "upperRoman") return Roman(value, true);
  if (format == "lowerRoman") return Roman(value, false);
  if (format == "upperLetter") return Letters(value, true);
  if (format == "lowerLetter") return Letters(value, false);
  if (format == "ordinal") return Ordinal(value);
  // Pads one digit only: 7 gives "07" and 10 stays "10". Formats not named in this function end up
  // as plain decimal.
  if (format == "decimalZero" && value >= 0 && value < 10) return u"0" + Ascii(std::to_string(value));
  return Ascii(std::to_string(value));
}

const AbstractNumbering* Numbering::AbstractOf(int32_t numId) const {
  const auto instance = instances.find(numId);
  if (instance == instances.end()) return nullptr;
  const auto abstract = abstracts.find(instance->second.abstractId);
  return abstract == abstracts.end() ? nullptr : &abstract->second;
}

const NumberingLevel* Numbering::Level(int32_t numId, int32_t level) const {
  if (level < 0 || level >= kListLevels) return nullptr;
  const auto instance = instances.find(numId);
  if (instance == instances.end()) return nullptr;
  // An override replaces the whole level and is not merged with the abstract one. It is tried
  // first, so it works even when the abstract numbering is absent. `startOverride` plays no part
  // here; ListLabels applies it while counting.
  if (const auto& override = instance->second.levelOverride[static_cast<size_t>(level)]) return &*override;
  const AbstractNumbering* abstract = AbstractOf(numId);
  return abstract ? &abstract->levels[static_cast<size_t>(level)] : nullptr;
}

const Shape* Numbering::PictureBulletOf(const NumberingLevel& level) const {
  // Null covers both a level without a picture id and an id that has no picture.
  if (!level.pictureBulletId) return nullptr;
  const auto found = pictureBullets.find(*level.pictureBulletId);
  return found == pictureBullets.end() ? nullptr : found->second;
}

}  // namespace standins::document
