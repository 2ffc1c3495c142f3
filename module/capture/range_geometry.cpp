/*
 * Turns Word's page measurements for a selection or range into one line across the page. The
 * public functions come in pairs that hand over to shared helpers taking a TextSpan. Orientation
 * is settled first, because it decides whether the vertical position is flipped by the page
 * height; FillGeometry then builds the line and shifts it by the heading adjustment. Page sizes go
 * through fallbacks, since Word may give no single value.
 */
#include "module/capture/range_geometry.h"

#include <algorithm>
#include <cmath>

#include "module/capture/word_information.h"
#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "platform/com/error.h"
#include "platform/word/document.h"
#include "platform/word/paragraphs.h"
#include "platform/word/range.h"
#include "platform/word/sections.h"
#include "platform/word/selection.h"
#include "platform/word/shapes.h"
#include "platform/word/styles.h"

namespace vlmx {

namespace {

using word::WdInformation;
using word::WdStoryType;

/// Method of the add-in's style options: whether a style (by local name) makes bookmarks.
constexpr com::DISPID kIsBookmarkStyle = 7;
/// Heading adjustment: automatic space before moves the line by this much.
constexpr float kAutoSpaceShift = 5.0f;
/// Heading adjustment: the most that extra space after the previous paragraph moves it.
constexpr float kMostSpaceAfterShift = 12.0f;

bool IsNoteOrFrameStory(WdStoryType type) {
  return type == WdStoryType::Footnotes || type == WdStoryType::Endnotes || type == WdStoryType::TextFrame;
}

bool IsLandscape(const word::PageSetup& setup) {
  return setup.Orientation() == word::WdOrientation::Landscape;
}

// Throws on a missing section, so callers can use the result unchecked.
word::Section FirstSection(const word::TextSpan& span) {
  const word::Section section = span.Sections().Item(1);
  if (!section) throw com::Error(com::E_POINTER, "Sections.Item(1)");
  return section;
}

// Word gives its undefined value when the sections of a span or document differ in height, so that
// counts as no answer, like 0.
bool IsUnset(int32_t height) { return height == kWordUndefined || height == 0; }

int32_t Truncated(double value) { return static_cast<int32_t>(value); }

bool SpanIsLandscape(const word::TextSpan& span) {
  if (IsNoteOrFrameStory(span.StoryType())) return IsLandscape(FirstSection(span).PageSetup());
  return IsLandscape(span.PageSetup());
}

/// The page height by the rules shared by selections and ranges; `document` may be null for a
/// range whose document is unknown.
int32_t SpanPageHeight(const word::TextSpan& span, const word::Document& document,
                       const word::Range& active) {
  // The document is tested first because it may be null; then the first section's height is used.
  const bool documentWide = document && (IsNoteOrFrameStory(span.StoryType()) || span.Frames().Count() > 0);
  int32_t height = Truncated(documentWide ? document.PageSetup().PageHeight()
                                          : FirstSection(span).PageSetup().PageHeight());
  // Second try: the section in which the active range ends. If that gives nothing either, the
  // default height applies.
  if (IsUnset(height) && document) {
    const int32_t section = InformationInt(active, WdInformation::ActiveEndSectionNumber);
    height = Truncated(document.Sections().Item(section).PageSetup().PageHeight());
  }
  return IsUnset(height) ? kDefaultPageHeight : height;
}

int32_t SpanPageWidth(const word::TextSpan& span, const word::PageSetup& fallback) {
  // The fallback counts only when this width truncates to 0.
  const int32_t width = Truncated(FirstSection(span).PageSetup().PageWidth());
  return width != 0 ? width : Truncated(fallback.PageWidth());
}

/// The style of the paragraph, when its Style value is a style object.
word::Style StyleObjectOf(const com::Variant& value) {
  // Anything but a non-null object gives an empty style, which callers must test before use.
  if (value.Type() != com::VT_DISPATCH || value.pdispVal == nullptr) return {};
  return word::Style(com::FromVariant<com::Ptr<com::IDispatch>>(value));
}

bool IsBookmarkStyle(const word::Style& style) {
  const CConversionContext* conversion = g_pConversionContext;
  // Inside HeadingAdjustment this error is swallowed, so a missing options object means no
  // adjustment there.
  if (conversion == nullptr || !conversion->settings.styleOptions)
    throw com::Error(com::E_POINTER, "AddinStyleOptions");
  const com::Dispatch options(com::Ptr<com::IDispatch>(conversion->settings.styleOptions.Get()));
  return options.Call<bool>(kIsBookmarkStyle, style.NameLocal());
}

/// How far a heading's line moves for the space Word puts before it; 0 outside headings and
/// tables. What was worked out before a Word error still applies.
float HeadingAdjustment(const word::TextSpan& span) {
  // Lives outside the guarded step so it can be returned after an error. The reads from Word all
  // come before its first change, so a Word error leaves it at 0.
  float adjustment = 0.0f;
  Swallow(ErrorKinds::Com, "GetSelectionGeometry", [&] {
    const word::Paragraph first = span.Paragraphs().Item(1);
    const word::Style style = StyleObjectOf(first.StyleValue());
    if (com::FromVariant<int16_t>(span.Information(WdInformation::WithInTable)) != 0 || !style) return;
    if (!IsBookmarkStyle(style)) return;
    const int32_t autoBefore = span.ParagraphFormat().SpaceBeforeAuto();
    float after = 0.0f, styleAfter = 0.0f;
    int32_t autoAfter = 0;
    // Without a previous paragraph both space values stay 0 and equal, so the space after adds
    // nothing.
    if (const word::Paragraph previous = span.Paragraphs().First().Previous()) {
      const word::Range range = previous.Range();
      after = static_cast<float>(range.ParagraphFormat().SpaceAfter());
      const word::Style previousStyle = StyleObjectOf(previous.StyleValue());
      // Without a style object the paragraph's whole space after counts as extra.
      styleAfter = previousStyle ? static_cast<float>(previousStyle.ParagraphFormat().SpaceAfter()) : 0.0f;
      autoAfter = range.ParagraphFormat().Get<int32_t>(u"SpaceAfterAuto");
    }
    if (autoBefore != 0) adjustment = -kAutoSpaceShift;
    if (after != styleAfter) {
      // Only the upper side is capped: 20 points after against 6 in the style is 14, cut to 12,
      // while 0 against 10 gives the full -10. With automatic space on both sides, the first case
      // ends at -5 + 12 + 5 = 12.
      adjustment += std::min(after - styleAfter, kMostSpaceAfterShift);
      if (autoAfter != 0) adjustment += kAutoSpaceShift;
    }
  });
  return adjustment;
}

void FillGeometry(PageLineGeometry& geometry, const word::TextSpan& span, bool landscape, int32_t pageHeight,
                  int32_t pageWidth) {
  float v = InformationFloat(span, WdInformation::VerticalPositionRelativeToPage);
  if (!landscape) v = static_cast<float>(pageHeight) - v;
  // Truncation comes after the flip: at height 792 a position of 100.6 becomes 691.4 and then 691,
  // giving the line (0, 691, 612, 691) on a page 612 wide. In landscape the same position stays
  // unflipped and gives x = 100.
  const float at = std::trunc(v);
  const float width = static_cast<float>(pageWidth);
  geometry = landscape ? PageLineGeometry{at, width, at, 0.0f} : PageLineGeometry{0.0f, at, width, at};
  const float adjustment = HeadingAdjustment(span);
  // The signs differ because down the page means a smaller y in portrait but a larger x in
  // landscape: an adjustment of -5 moves y from 691 to 686, or x from 100 to 105.
  if (landscape) {
    geometry.x0 -= adjustment;
    geometry.x1 -= adjustment;
  } else {
    geometry.y0 += adjustment;
    geometry.y1 += adjustment;
  }
}

}  // namespace

bool IsSelectionLandscape(const word::Selection& selection) { return SpanIsLandscape(selection); }

bool IsRangeLandscape(const word::Range& range) { return SpanIsLandscape(range); }

int32_t GetSelectionPageHeight(const word::Selection& selection) {
  // The selection's own range goes along because the section number for the second try is asked of
  // a range.
  return SpanPageHeight(selection, selection.Document(), selection.Range());
}

int32_t GetRangePageHeight(const word::Range& range) {
  return SpanPageHeight(range, range.Document(), range);
}

int32_t GetSelectionPageWidth(const word::Selection& selection) {
  // The fallback page setup is fetched before the width is known, so a Word error there is raised
  // even when the section's width would do.
  return SpanPageWidth(selection, selection.Range().PageSetup());
}

int32_t GetRangePageWidth(const word::Range& range) { return SpanPageWidth(range, range.PageSetup()); }

void GetSelectionGeometry(PageLineGeometry& geometry, const word::Selection& selection) {
  const bool landscape = IsSelectionLandscape(selection);
  // FillGeometry does not read the height in landscape, so 0 stands in and the calls to Word are
  // saved.
  const int32_t height = landscape ? 0 : GetSelectionPageHeight(selection);
  FillGeometry(geometry, selection, landscape, height, GetSelectionPageWidth(selection));
}

void GetRangeGeometry(PageLineGeometry& geometry, const word::Range& range) {
  const bool landscape = IsRangeLandscape(range);
  const int32_t height = landscape ? 0 : GetRangePageHeight(range);
  FillGeometry(geometry, range, landscape, height, GetRangePageWidth(range));
}

// Makes two attempts. If the first raises a Word error, the page setup of the first section is
// asked instead, and false is the answer when that fails too. Notes and frames use the page setup
// from the start.
bool IsSelectionSectionLandscape(const word::Selection& selection) {
  try {
    const word::Section first = FirstSection(selection);
    if (IsNoteOrFrameStory(selection.StoryType())) return IsLandscape(first.PageSetup());
    return first.Range().Orientation() == static_cast<word::WdTextOrientation>(1);
  } catch (const com::Error&) {
    SwallowCurrent(ErrorKinds::Com, "IsSelectionSectionLandscape");
  }
  return SwallowOr(ErrorKinds::Com, "IsSelectionSectionLandscape", false,
                   [&] { return IsLandscape(FirstSection(selection).PageSetup()); });
}

int32_t GetSelectionHorizontalPosition(const word::Selection& selection) {
  return InformationInt(selection, WdInformation::HorizontalPositionRelativeToPage);
}

int32_t GetSelectionVerticalPosition(const word::Selection& selection) {
  const int32_t position = InformationInt(selection, WdInformation::VerticalPositionRelativeToPage);
  // The orientation test here is the section one, which does not raise Word errors, but the
  // position and height still can. In portrait, position 100 on a height of 792 gives 692.
  return IsSelectionSectionLandscape(selection) ? position : GetSelectionPageHeight(selection) - position;
}

int32_t GetRangePageNumber(const word::Range& range) {
  return InformationInt(range, WdInformation::ActiveEndPageNumber);
}

std::string FormatTwoDigits(int32_t value) {
  // Values outside the range are held at its ends, so the result is two digits long in any case:
  // -3 gives "00" and 120 gives "99".
  const int32_t clamped = std::clamp(value, 0, 99);
  return {static_cast<char>('0' + clamped / 10), static_cast<char>('0' + clamped % 10)};
}

}  // namespace vlmx
