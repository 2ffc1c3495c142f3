/*
 * Puts markers around the runs of text that Word's Find reports for the styles in the context's
 * list. MarkCharacterStyleRuns calls MarkStyle per style on one StyleRunMarker; that moves the
 * Selection to the start, sets the search format and lets SearchRuns step from hit to hit.
 * Searching, collapsing and typing work through the one Selection the caller passed in, so the
 * order of these steps decides where a marker lands.
 */
#include "module/marking/character_style_runs.h"
#include "module/include/decimal_text.h"

#include <string>

#include "module/capture/paragraph_flags.h"
#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/marker_runs.h"
#include "module/marking/marking_progress.h"
#include "module/marking/marking_settings.h"
#include "module/marking/paragraph_eligibility.h"
#include "platform/addin/strings.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

/// The add-in's prefix of the running count in the status line.
/// The undo list is cleared every this many hits in the main text.
constexpr int32_t kUndoClearPeriod = 100;
// Clearing thus falls on counts 2, 102, 202 and so on.
constexpr int32_t kUndoClearPhase = 2;

/// The name under which Word finds the runs of a style: a linked style's character half is
/// "<name> Char".
std::u16string SearchStyleName(const word::Document& document, const std::u16string& name) {
  if (document.Styles().Item(name).Type() == word::WdStyleType::Character) return name;
  return name + u" Char";
}

// Spaces, tabs, paragraph marks and other codes up to U+0020 do not count; a no-break space
// (U+00A0) does.
bool HasVisibleCharacter(std::u16string_view text) {
  for (char16_t c : text)
    if (c > u' ') return true;
  return false;
}

class StyleRunMarker {
 public:
  StyleRunMarker(DocPrepContext& context, word::Selection& selection, const word::Range& storyRange,
                 bool fromRange, bool skipHeadings)
      : context_(context),
        document_(context.document),
        selection_(selection),
        storyRange_(storyRange),
        fromRange_(fromRange),
        skipHeadings_(skipHeadings),
        mainStory_(storyRange.StoryType() == word::WdStoryType::MainText),
        request_(marking::Request()) {
    if (mainStory_)
      statusPrefix_ = marking::AddinText(request_, addin::strings::MarkingStatusPrefix) + u"... ";
  }

  /// Marks the runs of one style; false when the user cancelled.
  bool MarkStyle(const std::u16string& name, const std::u16string& marker) {
    PlaceAtStart();
    const bool ready = Swallow(ErrorKinds::Com, "MarkCharacterStyleRuns", [&] {
      selection_.Find().ClearFormatting();
      selection_.Find().SetStyle(SearchStyleName(document_, name));
    });
    return !ready || SearchRuns(marker);
  }

 private:
  void PlaceAtStart() {
    if (!fromRange_) {
      selection_.HomeKey(word::WdUnits::Story);
      return;
    }
    storyRange_.Select();
    // selection_ is a reference, so this assignment also replaces the caller's Selection object.
    selection_ = document_.ActiveWindow().Selection();
    selection_.Collapse(word::Direction::Start);
  }

  // Runs before each search, so the count includes skipped hits and the search that finds nothing,
  // and it carries on from style to style.
  void CountHit() {
    if (!mainStory_) return;
    if (hits_ % kUndoClearPeriod == kUndoClearPhase && marking::WordVersion(request_) >= marking::kWord2000)
      document_.UndoClear();
    marking::ShowStatusText(request_, statusPrefix_ + u" " + std::u16string(hitsText()));
    ++hits_;
  }
  std::u16string hitsText() const {
    const std::string digits = std::to_string(hits_);
    return std::u16string(digits.begin(), digits.end());
  }

  // Returns true when the style has no further hit and false on a cancel. `prev` starts at -3 so
  // that a hit at position 0 passes the first position test.
  bool SearchRuns(const std::u16string& marker) {
    int32_t prev = -3;
    bool lastSkipped = false;
    for (;;) {
      CountHit();
      if (!selection_.Find().Execute()) return true;
      const int32_t start = selection_.Range().Start();
      // Ends the loop when Find stops moving forward. After a marked hit at 10 the next must start
      // at 13 or later, as marker text was typed there; after a skipped hit nothing was typed, so
      // 11 is enough.
      if (lastSkipped ? start <= prev : start <= prev + 2) return true;
      if (!HasVisibleCharacter(selection_.Range().Text()) ||
          !CanMarkParagraph(context_, selection_, skipHeadings_, true)) {
        lastSkipped = true;
        selection_.Collapse(word::Direction::End);
        prev = start;
        continue;
      }
      lastSkipped = false;
      // Read before the opening marker is typed, while the Selection still covers the hit.
      const std::u16string last = selection_.Range().Characters().Last().Text();
      // The paragraph's character-style bit belongs to the print route's ID flags; on the engine
      // route the ID holds the paragraph's locator and stays as it is.
      const word::Range hit = selection_.Range();
      if (!context_.IsEngineRoute())
        MarkParagraphId(context_, hit.Paragraphs().Item(1), paragraph_flag::CharStyle);
      selection_.Collapse(word::Direction::Start);
      InsertMarkerText(context_, selection_, marker, kMarkerAutomaticColor);
      // The opening marker has pushed the text along and the Range has moved with it, so selecting
      // it again finds the present end of the hit.
      hit.Select();
      selection_ = document_.ActiveWindow().Selection();
      selection_.Collapse(word::Direction::End);
      // Behind a paragraph mark the Selection is in the next paragraph, so no closing marker is
      // typed. With marker "2T" and a hit at 10, prev becomes 12 and the next hit must start at 15
      // or later.
      if (last == std::u16string(1, kParagraphMark)) {
        prev = start + static_cast<int32_t>(marker.size());
        continue;
      }
      InsertMarkerText(context_, selection_, marker, kMarkerAutomaticColor);
      if (marking::PollCancel(request_)) return false;
      prev = start;
    }
  }

  DocPrepContext& context_;
  word::Document document_;
  word::Selection& selection_;
  word::Range storyRange_;
  bool fromRange_;
  bool skipHeadings_;
  bool mainStory_;
  const CConversionContext& request_;
  std::u16string statusPrefix_;
  int32_t hits_ = 0;
};

}  // namespace

void MarkCharacterStyleRuns(DocPrepContext& context, word::Selection& selection, std::u16string_view kindCode,
                            int32_t fromRange, const word::Range& storyRange, bool numbered,
                            bool skipHeadings) {
  StyleRunMarker marker(context, selection, storyRange, fromRange != 0, skipHeadings);
  for (size_t k = 0; k < context.styleNames.size(); ++k) {
    // k counts from 0, so with code "T" the first style gets "0T"; the number is the index into
    // styleNames.
    const std::u16string text =
        numbered ? DecimalText(k) + std::u16string(kindCode) : std::u16string(kindCode);
    if (!marker.MarkStyle(context.styleNames[k], text)) return;
  }
}

}  // namespace vlmx
