// The document's title and subtitle among the first elements of the first pages.
#include "module/logging/feature_flag.h"
#include "module/logging/feature_flags.h"
#include "module/structmodel/heading_level.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/text_lines.h"
#include "module/structmodel/whitespace_queries.h"
#include "module/styling/dynamic_view_style.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/styling/host_style_queries.h"
#include "module/styling/paragraph_style_contains.h"
#include "module/styling/title_state.h"
#include "module/tagging/rework/structure_edits.h"

namespace vlmx {

namespace {

namespace state = title_state;

/// The counter's value once a title was found by its style.
constexpr uint16_t kTitleByStyle = 65535;
/// A Word title style is looked for among this many first paragraphs and headings.
constexpr uint16_t kTitleStyleReach = 6;
/// A paragraph of more lines than this is body text, no title or subtitle.
constexpr int kMostTitleLines = 3;

bool DetectSubtitleEnabled() {
  static CachedFeatureFlag flag{flags::DetectSubtitle};
  return flag.Enabled();
}

bool IsParagraphOrHeadingElement(pdf::Element element) {
  return TypeOf(element) == GetPAtom() || MatchesHeadingPattern(element);
}

bool IsArtifactFigureSpanOrLink(pdf::Element element) {
  if (IsArtifactOrPaginationElem(element)) return true;
  const pdf::Atom type = TypeOf(element);
  return type == GetFigureAtom() || type == GetSpanAtom() || type == GetLinkAtom();
}

bool IsBlank(pdf::Element element) { return IsWhitespaceOnlyParagraph(element, true, true); }

bool HasTitleStyle(const word::Paragraph* paragraph) {
  return ParagraphStyleContains(paragraph, u"title") && !ParagraphStyleContains(paragraph, u"subtitle");
}

bool IsShortOrHeading(pdf::Element element) {
  return MatchesHeadingPattern(element) || CountTextLines(element, true) <= kMostTitleLines;
}

/// The search over the styler's title state for one element.
class TitleSearch {
 public:
  TitleSearch(CDynamicViewStyler& styler, pdf::Element element, const word::Paragraph* paragraph)
      : s_(styler), element_(element), paragraph_(paragraph) {}

  void Run() {
    if (s_.titleState == state::Searching) return SearchTitle();
    if (IsParagraphOrHeadingElement(element_) && !IsBlank(element_) &&
        s_.titleParagraphCounter < kTitleStyleReach) {
      if (HasTitleStyle(paragraph_)) return TakeTitleByStyle();
      ++s_.titleParagraphCounter;
    }
    if ((s_.titleState & state::SubtitleSearch) == 0) return;
    if (DetectSubtitleEnabled()) return SearchSubtitle();
    s_.titleState &= ~state::SubtitleSearch;
  }

 private:
  void SearchTitle() {
    if (!IsParagraphOrHeadingElement(element_)) {
      if (!IsArtifactFigureSpanOrLink(element_)) s_.titleState = state::Done;
      return;
    }
    if (IsBlank(element_)) return;
    ++s_.titleParagraphCounter;
    if (HasTitleStyle(paragraph_)) {
      s_.titleCandidates.push_back(element_);
      s_.titleState = state::SubtitleSearch;
      s_.titleParagraphCounter = kTitleByStyle;
    } else if (IsShortOrHeading(element_)) {
      s_.titleCandidates.push_back(element_);
      s_.titleState = state::SubtitleSearch | state::TitleByPosition;
    } else {
      s_.titleState = state::Done;
    }
  }

  /// A paragraph in a title style replaces a title chosen by position, or ends a search that found none.
  void TakeTitleByStyle() {
    s_.titleCandidates.assign(1, element_);
    s_.subtitleElement = pdf::Element();
    s_.titleState = state::SubtitleSearch;
    s_.titleParagraphCounter = kTitleByStyle;
  }

  void SearchSubtitle() {
    const bool byPosition = (s_.titleState & state::TitleByPosition) != 0;
    ChooseSubtitle();
    if (byPosition) s_.titleState |= state::TitleByPosition;
  }

  void ChooseSubtitle() {
    if (!IsParagraphOrHeadingElement(element_)) {
      if (!IsArtifactFigureSpanOrLink(element_)) s_.titleState = state::Done;
      return;
    }
    if (IsBlank(element_)) {
      s_.titleState = 0;
      return;
    }
    if (s_.titleCandidates.empty() || s_.titleCandidates.front().IsNone()) return;
    if (ParagraphStyleContains(paragraph_, u"subtitle")) {
      s_.subtitleElement = element_;
      s_.titleState = state::Done;
    } else if (ContinuesTitle()) {
      s_.titleCandidates.push_back(element_);
    } else if (!MatchesHeadingPattern(element_) && CountTextLines(element_, true) > kMostTitleLines) {
      s_.titleState = state::Done;
    } else {
      s_.subtitleElement = element_;
      s_.titleState = state::SubtitleByPosition;
    }
  }

  /// A line styled like the title's first is a further line of it.
  bool ContinuesTitle() const {
    const pdf::ViewStyle title = GetDynamicViewStyle(s_.titleCandidates.front(), s_.dynamicView);
    const pdf::ViewStyle line = GetDynamicViewStyle(element_, s_.dynamicView);
    if (title.IsNone() || line.IsNone()) return false;
    const HostStyleQueries a(title);
    const HostStyleQueries b(line);
    return HaveMatchingStyles(&a, &b);
  }

  CDynamicViewStyler& s_;
  pdf::Element element_;
  const word::Paragraph* paragraph_;
};

}  // namespace

void CDynamicViewStyler::DetectTitleAndSubtitle(pdf::Element element, const word::Paragraph* paragraph) {
  TitleSearch(*this, element, paragraph).Run();
}

}  // namespace vlmx
