/*
 * Finds the first or last stretch of a story range that fits the text and format criteria. Search
 * walks the paragraphs from the one holding the start, and ParagraphHits turns the range into
 * paragraph offsets, so a hit never crosses a paragraph's end. Each paragraph is cut into
 * stretches of uniform formatting that FormatMatcher marks as fitting or not, and HitsInParagraph
 * combines these marks with the text matches. Reading formats is put off until the text is known
 * to hold a candidate.
 */
#include "standins/word/find/search.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "standins/document/model/document.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/resolve.h"
#include "standins/document/model/story.h"
#include "standins/document/model/style.h"
#include "standins/word/core/language.h"
#include "standins/word/document/document_state.h"
#include "standins/word/find/find_criteria.h"
#include "standins/word/find/text_pattern.h"
#include "standins/word/font/font_properties.h"
#include "standins/word/font/run_formatting.h"

namespace standins::word {
namespace {

/// A stretch of a paragraph with one formatting: an item or the paragraph mark.
struct RunStretch {
  // Offsets in the paragraph, with `to` exclusive.
  int32_t from = 0, to = 0;
  bool matches = false;
};

bool HasFontCriteria(const FindCriteria& criteria) {
  const document::CharacterProperties& wanted = criteria.font->Properties();
  for (const FontProperty& property : FontProperties()) {
    // Tests whether a value is present, not what it is, so a property set to false or zero still
    // counts as a criterion.
    if (property.searched && property.read(wanted)) return true;
  }
  return false;
}

bool HasFormatCriteria(const FindCriteria& criteria) {
  // With the format flag off, stored format criteria are ignored, not forgotten. Of the paragraph
  // criteria, only the outline level counts.
  return criteria.format && (criteria.style != nullptr || criteria.language || criteria.highlight ||
                             criteria.paragraph->properties.outlineLevel || HasFontCriteria(criteria));
}

/// Matches runs and paragraphs against the format criteria.
class FormatMatcher {
 public:
  FormatMatcher(const document::Document& model, const FindCriteria& criteria)
      : model_(model), criteria_(criteria), wantedFonts_(WantedFonts(criteria)) {}

  bool ParagraphMatches(const document::Paragraph& paragraph) const {
    if (criteria_.style != nullptr && criteria_.style->type == document::StyleType::Paragraph) {
      const document::Style* style = document::ParagraphStyleOf(model_, paragraph);
      // Compares addresses, so the wanted style must come from the same document model. Character
      // styles are left to RunMatches.
      if (style != criteria_.style) return false;
    }
    if (const auto& level = criteria_.paragraph->properties.outlineLevel) {
      const auto resolved = document::ResolvedParagraphProperties(model_, paragraph);
      // A paragraph without a level compares as 9, so it fits a search for 9 and no other.
      if (resolved.outlineLevel.value_or(9) != *level) return false;
    }
    return true;
  }

  bool RunMatches(const document::Paragraph& paragraph, const document::CharacterProperties* direct) {
    // The comparisons below use the resolved properties, not just the direct ones, so formatting
    // that comes from a style can match as well.
    const document::CharacterProperties run = ResolvedRun(model_, paragraph, direct);
    if (criteria_.style != nullptr && criteria_.style->type == document::StyleType::Character &&
        run.styleId.value_or(u"") != criteria_.style->id) {
      return false;
    }
    if (criteria_.language && LanguageIdOf(run) != *criteria_.language) return false;
    if (criteria_.highlight && HasHighlight(run) != *criteria_.highlight) return false;
    return FontMatches(run);
  }

 private:
  static bool HasHighlight(const document::CharacterProperties& run) {
    // An explicit "none" is equal to having no highlight at all.
    return run.highlight && *run.highlight != "none";
  }

  /// A font property that the search sets, with the value that it wants.
  struct WantedFont {
    // Points at an entry of FontProperties(), which must therefore outlive the matcher.
    const FontProperty* property;
    FontValue value;
  };

  /// The font properties that the search sets, read once for every run that it compares.
  static std::vector<WantedFont> WantedFonts(const FindCriteria& criteria) {
    std::vector<WantedFont> wanted;
    const document::CharacterProperties& font = criteria.font->Properties();
    for (const FontProperty& property : FontProperties()) {
      if (!property.searched) continue;
      if (std::optional<FontValue> value = property.read(font))
        wanted.push_back({&property, std::move(*value)});
    }
    return wanted;
  }

  bool FontMatches(const document::CharacterProperties& run) const {
    for (const WantedFont& wanted : wantedFonts_) {
      // A property the run leaves unset is compared by its fallback, so a search for the default
      // value also finds text that never states it.
      if (wanted.property->read(run).value_or(wanted.property->fallback) != wanted.value) return false;
    }
    return true;
  }

  const document::Document& model_;
  const FindCriteria& criteria_;
  const std::vector<WantedFont> wantedFonts_;
};

/// The paragraph's text with one unit a position (a cell mark reads as its "\r" only).
std::u16string PositionText(const document::Story& story, const document::Paragraph& paragraph,
                            int32_t start) {
  std::u16string text = story.Text(start, start + paragraph.Length());
  // Trims the extra unit of a cell mark so that an index into the text is also an offset in the
  // paragraph.
  text.resize(static_cast<size_t>(paragraph.Length()));
  return text;
}

std::vector<RunStretch> StretchesOf(const document::Paragraph& paragraph, FormatMatcher* matcher) {
  std::vector<RunStretch> stretches;
  // Without a matcher there are no format criteria and all stretches fit. A paragraph that fails
  // spares its runs the costlier check below.
  const bool paragraphMatches = matcher == nullptr || matcher->ParagraphMatches(paragraph);
  int32_t at = 0;
  for (const document::Inline& item : paragraph.items) {
    const int32_t length = item.Length();
    if (length == 0) continue;
    const bool matches =
        paragraphMatches && (matcher == nullptr || matcher->RunMatches(paragraph, item.properties.get()));
    stretches.push_back({at, at + length, matches});
    at += length;
  }
  const bool markMatches =
      paragraphMatches &&
      (matcher == nullptr || matcher->RunMatches(paragraph, document::MarkPropertiesOf(paragraph)));
  // The paragraph mark takes one position after the items: a single item of length 3 gives the
  // stretches 0 to 3 and 3 to 4. The mark can thus be matched by its own formatting.
  stretches.push_back({at, at + 1, markMatches});
  return stretches;
}

bool AllMatch(const std::vector<RunStretch>& stretches, int32_t from, int32_t to) {
  for (const RunStretch& stretch : stretches) {
    // Checks only the stretches that overlap the range. With stretches 0 to 3 and 3 to 8, a hit
    // from 2 to 5 needs both to fit.
    if (stretch.to > from && stretch.from < to && !stretch.matches) return false;
  }
  return true;
}

bool IsWordCharacter(char16_t c) {
  // Units above 0x7F all count as part of a word, so accented letters need no table.
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c > 0x7F ||
         c == u'_';
}

// Looks only at the neighbours of the match, and an end of the text counts as a boundary. "cat" is
// whole in "cat's" but not in "cats".
bool WholeWord(const std::u16string& text, int32_t from, int32_t to) {
  const bool before = from > 0 && IsWordCharacter(text[static_cast<size_t>(from - 1)]);
  const bool after = static_cast<size_t>(to) < text.size() && IsWordCharacter(text[static_cast<size_t>(to)]);
  return !before && !after;
}

/// The hits of one paragraph whose offsets lie in [from, to), in order.
std::vector<SearchHit> HitsInParagraph(const FindCriteria& criteria, const TextPattern& pattern,
                                       const std::u16string& text, const std::vector<RunStretch>& stretches,
                                       int32_t from, int32_t to) {
  std::vector<SearchHit> hits;
  // With no search text, the hits are the runs of formatting themselves. Neighbouring stretches
  // that fit are joined and cut to the range: fitting stretches 0 to 4 and 4 to 9, searched from 2
  // to 20, give one hit from 2 to 9.
  if (pattern.Empty()) {
    for (size_t i = 0; i < stretches.size(); ++i) {
      if (!stretches[i].matches || stretches[i].to <= from || stretches[i].from >= to) continue;
      const int32_t start = std::max(from, stretches[i].from);
      size_t last = i;
      while (last + 1 < stretches.size() && stretches[last + 1].matches && stretches[last + 1].from < to)
        ++last;
      hits.push_back({start, std::min(to, stretches[last].to)});
      // Skips the stretches already joined into this hit.
      i = last;
    }
    return hits;
  }
  for (int32_t at = from; at < to;) {
    const size_t candidate = pattern.NextCandidate(text, static_cast<size_t>(at));
    if (candidate >= text.size() || candidate >= static_cast<size_t>(to)) break;
    at = static_cast<int32_t>(candidate);
    const std::optional<int32_t> length = pattern.MatchAt(text, static_cast<size_t>(at));
    // The match must also end within the range, so one that starts before the limit and runs past
    // it is no hit.
    if (length && at + *length <= to && AllMatch(stretches, at, at + *length) &&
        (!criteria.matchWholeWord || WholeWord(text, at, at + *length))) {
      hits.push_back({at, at + *length});
      // Continues behind the hit, so hits do not overlap: "aa" in "aaaa" gives 0 to 2 and 2 to 4.
      // The minimum step of 1 keeps the loop moving if a match has no length.
      at += std::max(1, *length);
    } else {
      // Moves by one position only, since a valid match may begin inside the rejected one.
      ++at;
    }
  }
  return hits;
}

/// Whether a search text can match in [low, high) of a paragraph's text: where its first
/// character occurs nowhere there, the paragraph's formats need not be read.
bool MayHoldHit(const TextPattern& pattern, const std::u16string& text, int32_t low, int32_t high) {
  if (pattern.Empty()) return true;
  // Also covers a range that ends before it starts once it has been cut to the paragraph.
  if (low >= high) return false;
  const size_t candidate = pattern.NextCandidate(text, static_cast<size_t>(low));
  return candidate < text.size() && candidate < static_cast<size_t>(high);
}

/// What every paragraph of one search is matched against.
struct SearchPlan {
  const FindCriteria& criteria;
  const TextPattern& pattern;
  // Null when the search has no format criteria.
  FormatMatcher* formats;
};

/// The hits of the paragraph that starts at `start` of the story, within [from, limit), as
/// offsets in the paragraph.
std::vector<SearchHit> ParagraphHits(const SearchPlan& plan, const document::Story& story,
                                     const document::Paragraph& paragraph, int32_t start, int32_t from,
                                     int32_t limit) {
  // A search by format alone never reads the text, so none is fetched.
  const std::u16string text = plan.pattern.Empty() ? std::u16string() : PositionText(story, paragraph, start);
  // For a paragraph of length 20 at 100, a search from 110 to 115 becomes 10 to 15, and one from
  // 90 starts at 0.
  const int32_t low = std::max(0, from - start), high = std::min(paragraph.Length(), limit - start);
  if (!MayHoldHit(plan.pattern, text, low, high)) return {};
  return HitsInParagraph(plan.criteria, plan.pattern, text, StretchesOf(paragraph, plan.formats), low, high);
}

}  // namespace

bool HasCriteria(const FindCriteria& criteria) {
  // With neither text nor an active format criterion a search finds nothing, instead of matching
  // everywhere.
  return !criteria.text.empty() || HasFormatCriteria(criteria);
}

std::optional<SearchHit> Search(DocumentState& document, const FindCriteria& criteria,
                                const document::Story& story, int32_t from, int32_t limit) {
  if (!HasCriteria(criteria) || from >= limit) return std::nullopt;
  const TextPattern pattern(criteria.text, criteria.matchCase);
  std::optional<FormatMatcher> matcher;
  if (HasFormatCriteria(criteria)) matcher.emplace(document.Model(), criteria);
  // The plan only refers to the pattern and the matcher, so both must stay in scope for the whole
  // walk.
  const SearchPlan plan{criteria, pattern, matcher ? &*matcher : nullptr};
  std::optional<SearchHit> last;
  const document::Location at = story.Locate(from);
  // `from` may lie inside a paragraph: for 25 at offset 5 the walk starts at 20, and ParagraphHits
  // leaves out what comes before 25.
  int32_t start = from - at.offset;
  for (const document::Paragraph* paragraph = at.paragraph; paragraph != nullptr && start < limit;
       paragraph = story.Next(*paragraph)) {
    for (const SearchHit& hit : ParagraphHits(plan, story, *paragraph, start, from, limit)) {
      const SearchHit placed{start + hit.start, start + hit.end};
      if (criteria.forward) return placed;
      // A backward search also reads from front to back and keeps the latest hit, so it visits the
      // whole range before it answers.
      last = placed;
    }
    start += paragraph->Length();
  }
  return last;
}

}  // namespace standins::word
