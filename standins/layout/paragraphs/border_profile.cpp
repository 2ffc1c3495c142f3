/*
 * Describes each border pattern as a row of lines and gaps in a fixed table, and derives
 * everything else from that table. One function turns a pattern's row into bands given as
 * fractions of the border's width, the other returns the row's total in line widths. Both use the
 * same lookup and sum, so the fractions always refer to the width reported.
 */
#include "standins/layout/paragraphs/border_profile.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace standins::layout {
namespace {

// A compound line's thin line is this part of its thick one, which is as wide as the file's
// width; its gaps grow from the thin line's width to the thick line's.
constexpr double kThin = 0.25;
constexpr double kSmallGap = kThin;
constexpr double kMediumGap = 0.5;
constexpr double kLargeGap = 1;
// A wave swings across three times the width of its line.
constexpr double kWaveAcross = 3;

/// A line or a gap across the width, in widths of the file's line.
struct Piece {
  double widths = 1;
  bool drawn = true;
  BandShade shade = BandShade::Plain;
};

constexpr Piece Line(double widths, BandShade shade = BandShade::Plain) { return {widths, true, shade}; }
constexpr Piece Gap(double widths) { return {widths, false, BandShade::Plain}; }

// One stroke serves all the lines of a pattern, while shade is set per piece. The initializer list
// does not own its pieces; they live as long as the static table entry that was built with them.
struct Profile {
  BorderPattern pattern;
  BandStroke stroke;
  std::initializer_list<Piece> pieces;
};

// Pieces run from the outer edge towards the text, so a ThinThick entry has its thin line outside.
// Solid must stay first, because the lookup falls back to the first entry.
const Profile kProfiles[] = {
    {BorderPattern::Solid, BandStroke::Solid, {Line(1)}},
    {BorderPattern::Double, BandStroke::Solid, {Line(1), Gap(1), Line(1)}},
    {BorderPattern::Triple, BandStroke::Solid, {Line(1), Gap(1), Line(1), Gap(1), Line(1)}},
    {BorderPattern::ThinThickSmallGap, BandStroke::Solid, {Line(kThin), Gap(kSmallGap), Line(1)}},
    {BorderPattern::ThickThinSmallGap, BandStroke::Solid, {Line(1), Gap(kSmallGap), Line(kThin)}},
    {BorderPattern::ThinThickThinSmallGap,
     BandStroke::Solid,
     {Line(kThin), Gap(kSmallGap), Line(1), Gap(kSmallGap), Line(kThin)}},
    {BorderPattern::ThinThickMediumGap, BandStroke::Solid, {Line(kThin), Gap(kMediumGap), Line(1)}},
    {BorderPattern::ThickThinMediumGap, BandStroke::Solid, {Line(1), Gap(kMediumGap), Line(kThin)}},
    {BorderPattern::ThinThickThinMediumGap,
     BandStroke::Solid,
     {Line(kThin), Gap(kMediumGap), Line(1), Gap(kMediumGap), Line(kThin)}},
    {BorderPattern::ThinThickLargeGap, BandStroke::Solid, {Line(kThin), Gap(kLargeGap), Line(1)}},
    {BorderPattern::ThickThinLargeGap, BandStroke::Solid, {Line(1), Gap(kLargeGap), Line(kThin)}},
    {BorderPattern::ThinThickThinLargeGap,
     BandStroke::Solid,
     {Line(kThin), Gap(kLargeGap), Line(1), Gap(kLargeGap), Line(kThin)}},
    {BorderPattern::Emboss, BandStroke::Solid, {Line(0.5, BandShade::Raised), Line(0.5, BandShade::Sunken)}},
    {BorderPattern::Engrave, BandStroke::Solid, {Line(0.5, BandShade::Sunken), Line(0.5, BandShade::Raised)}},
    {BorderPattern::Inset, BandStroke::Solid, {Line(1, BandShade::Sunken)}},
    {BorderPattern::Outset, BandStroke::Solid, {Line(1, BandShade::Raised)}},
    {BorderPattern::Dashed, BandStroke::Dashed, {Line(1)}},
    {BorderPattern::Dotted, BandStroke::Dotted, {Line(1)}},
    {BorderPattern::DotDash, BandStroke::DotDash, {Line(1)}},
    {BorderPattern::DotDotDash, BandStroke::DotDotDash, {Line(1)}},
    {BorderPattern::DashDotStroked, BandStroke::Slanted, {Line(1)}},
    {BorderPattern::Wave, BandStroke::Wave, {Line(kWaveAcross)}},
    {BorderPattern::DoubleWave, BandStroke::Wave, {Line(kWaveAcross), Line(kWaveAcross)}},
};

// A pattern with no entry is treated as the first one, a single solid line, so callers always get
// a usable profile.
const Profile& ProfileOf(BorderPattern pattern) {
  const auto* found = std::find_if(std::begin(kProfiles), std::end(kProfiles),
                                   [&](const Profile& profile) { return profile.pattern == pattern; });
  return found == std::end(kProfiles) ? kProfiles[0] : *found;
}

double Sum(const Profile& profile) {
  double total = 0;
  for (const Piece& piece : profile.pieces) total += piece.widths;
  return total;
}

}  // namespace

// Gaps add no band but still advance the position. ThinThickSmallGap has pieces of 0.25, 0.25 and
// 1, a total of 1.5, so its bands run from 0 to 1/6 and from 1/3 to 1. Every entry has a positive
// total, which the division needs.
std::vector<BorderBand> BandsOf(BorderPattern pattern) {
  const Profile& profile = ProfileOf(pattern);
  const double total = Sum(profile);
  std::vector<BorderBand> bands;
  double at = 0;
  for (const Piece& piece : profile.pieces) {
    if (piece.drawn) bands.push_back({at / total, (at + piece.widths) / total, piece.shade, profile.stroke});
    at += piece.widths;
  }
  return bands;
}

// Gaps count here as well as lines: Triple gives 5, ThinThickThinLargeGap 3.5, and Emboss 1, since
// its two halves share one line's width.
double WidthsAcross(BorderPattern pattern) { return Sum(ProfileOf(pattern)); }

}  // namespace standins::layout
