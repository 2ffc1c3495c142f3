/*
 * Reduces a line of text to a few column counts and judges from three neighbouring lines whether
 * the middle one is a table row. AnalyzeLineColumns expands tabs, measures the indent and counts
 * the gaps in the rest. VoteTableRow works on those numbers alone and picks one of three sets of
 * thresholds by whether the previous and the current line have wide gaps. Neither keeps state, so
 * lines may be analysed in any order, but the signatures must be passed in line order.
 */
#include "module/detectors/line_columns.h"

#include <cwctype>
#include <string>

namespace vlmx {

namespace {

// A tab becomes four spaces wherever it stands, without regard to tab stops. That is more than
// kWideGap, so a single tab inside a line already separates wide columns.
constexpr int32_t kTabWidth = 4;
/// A gap of this many spaces separates columns; of the wide size, wide columns.
constexpr int32_t kColumnGap = 2;
constexpr int32_t kWideGap = 3;
/// Three underscores make a line a form field line, no row.
constexpr int32_t kFieldUnderscores = 3;

std::u16string TabsAsSpaces(const std::u16string& text) {
  std::u16string spaced;
  for (const char16_t c : text) {
    if (c == u'\t') {
      spaced.append(kTabWidth, u' ');
    } else {
      spaced += c;
    }
  }
  return spaced;
}

/// What the walk over a line's text after its indent finds.
struct LineWalk {
  int32_t columns = 1;
  int32_t wide = 1;
  int32_t underscores = 0;
  int32_t firstWideGap = -1;       ///< Offset of the first wide gap's first space.
  char16_t beforeWideGap = u'\0';  ///< The character just before that gap.
};

// A gap counts only once a character follows it, so trailing spaces add no column. "Name  Age
// City" has gaps of two and four spaces: columns 3, wide 2, firstWideGap 9 and beforeWideGap 'e'.
LineWalk WalkColumns(const std::u16string& text, size_t start) {
  LineWalk walk;
  int32_t run = 0;
  char16_t last = u'\0';
  for (size_t i = start; i < text.size(); ++i) {
    const char16_t c = text[i];
    // Line breaks leave the run as it is, so spaces on both sides of a break add up to one gap.
    if (c == u'\r' || c == u'\n') continue;
    if (c == u' ') {
      ++run;
      continue;
    }
    if (run >= kColumnGap) ++walk.columns;
    if (run >= kWideGap) {
      ++walk.wide;
      if (walk.firstWideGap < 0) {
        walk.firstWideGap = static_cast<int32_t>(i - start) - run;
        walk.beforeWideGap = last;
      }
    }
    run = 0;
    last = c;
    if (c == u'_') ++walk.underscores;
  }
  return walk;
}

bool LooksLikeListItem(const LineWalk& walk) {
  // "1.    Text" is numbered, with its gap at offset 2 after a full stop; "(iv)    Text" just fits
  // with offset 4. A second wide gap makes wide 3 and the line counts as columns again.
  const bool numbered = walk.wide == 2 && walk.firstWideGap >= 0 && walk.firstWideGap <= 4 &&
                        (walk.beforeWideGap == u'.' || walk.beforeWideGap == u')');
  // A single character that is neither letter nor digit before the gap is a bullet, however many
  // wide gaps follow.
  const bool bulleted = walk.firstWideGap == 1 && !std::iswalnum(static_cast<wint_t>(walk.beforeWideGap));
  return numbered || bulleted;
}

int32_t VoteWithoutWideColumns(const LineColumnSignature& p, const LineColumnSignature& c,
                               const LineColumnSignature& n) {
  if (n.wide <= 1) {
    if (c.indent <= 7) return 0;
    if (p.columns <= 1) return c.columns > 1 ? 1 : 0;
    return 1;
  }
  if (p.columns > 2) return 0;
  if (n.wide > 2) {
    if (c.indent > 4) return 0;
    return n.columns <= 5 ? 1 : 0;
  }
  if (p.indent > 9) return 1;
  return n.indent > 2 ? 1 : 0;
}

int32_t VoteAfterPlainLine(const LineColumnSignature& p, const LineColumnSignature& c,
                           const LineColumnSignature& n) {
  // Here the current line has a wide gap and the previous one has none. A current line with 3
  // columns and 3 wide ones gets 1 whatever its neighbours are.
  if (c.columns > 4) {
    if (c.indent > 2 || c.columns > 9) return 0;
    return c.wide > 2 ? 1 : 0;
  }
  if (c.wide > 2 || n.columns > 1 || n.indent > 9) return 1;
  if (n.indent > 2) return 0;
  if (p.indent > 2) return 1;
  return c.indent > 2 ? 1 : 0;
}

int32_t VoteAfterColumnsLine(const LineColumnSignature& p, const LineColumnSignature& c,
                             const LineColumnSignature& n) {
  // Of the current line only the indent matters here, and only in one late case. A blank line
  // between two rows of 3 columns and 3 wide ones therefore still gets 1.
  if (n.wide > 2) {
    if (p.columns <= 4) return 1;
    if (n.columns > 7) return 0;
    if (p.wide > 4) return 1;
    return n.columns <= 4 ? 1 : 0;
  }
  if (p.columns <= 4) {
    if (p.wide > 2) return n.indent <= 6 ? 1 : 0;
    if (n.wide > 1) return 1;
    return p.indent > 1 ? 1 : 0;
  }
  if (p.columns > 6) return 0;
  if (p.wide > 5) return 1;
  if (p.wide <= 2) return 0;
  if (c.indent > 1) return 1;
  if (p.columns > 5) return 0;
  return p.indent <= 3 ? 1 : 0;
}

}  // namespace

LineColumnSignature AnalyzeLineColumns(const ElementRecord& record) {
  if (record.lineText.empty() || record.blank) return kEdgeSignature;
  const std::u16string text = TabsAsSpaces(record.lineText);
  const size_t start = text.find_first_not_of(u' ');
  const int32_t indent = static_cast<int32_t>(start == std::u16string::npos ? text.size() : start);
  if (start == std::u16string::npos) return {0, indent, 0, 0};
  const LineWalk walk = WalkColumns(text, start);
  // Underscores are counted over the whole line, not as one run. This test precedes the list test,
  // so "1.    ___" stays a field line.
  if (walk.underscores >= kFieldUnderscores) return {-1, indent, walk.columns, walk.wide};
  if (LooksLikeListItem(walk)) return kEdgeSignature;
  return {0, indent, walk.columns, walk.wide};
}

// The kind is not consulted, so a field line votes by its counts like any other line.
int32_t VoteTableRow(const LineColumnSignature& previous, const LineColumnSignature& current,
                     const LineColumnSignature& next) {
  if (previous.wide <= 1 && current.wide <= 1) return VoteWithoutWideColumns(previous, current, next);
  if (previous.wide <= 1) return VoteAfterPlainLine(previous, current, next);
  return VoteAfterColumnsLine(previous, current, next);
}

}  // namespace vlmx
