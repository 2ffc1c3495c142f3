/*
 * Keeps a document's styles in the order they were added, with an index by id, and makes built-in
 * styles when a name is asked for that the sheet lacks. Add is the one way in, for read and made
 * styles alike, and gives headings their outline level. LinkChains resolves the basedOn ids to
 * pointers, so it has to run after the styles it should link have been added. Each style lives in
 * its own allocation, so pointers to it stay valid while the list grows.
 */
#include "standins/document/model/style.h"

#include <array>
#include <set>

#include "standins/document/model/ascii_case.h"
#include "standins/document/package/limits.h"

namespace standins::document {
namespace {

/// A built-in style the model can make when the file lacks it.
struct BuiltIn {
  std::u16string_view name;  ///< Word's capitalised name
  std::u16string_view id;
  StyleType type;
};

// The id cannot be derived from the name by dropping spaces: "Normal Table" has the id
// "TableNormal". The array size must match the number of entries, since a larger one would leave
// blank entries at the end.
constexpr std::array<BuiltIn, 40> kBuiltIns{{
    {u"Normal", u"Normal", StyleType::Paragraph},
    {u"Heading 1", u"Heading1", StyleType::Paragraph},
    {u"Heading 2", u"Heading2", StyleType::Paragraph},
    {u"Heading 3", u"Heading3", StyleType::Paragraph},
    {u"Heading 4", u"Heading4", StyleType::Paragraph},
    {u"Heading 5", u"Heading5", StyleType::Paragraph},
    {u"Heading 6", u"Heading6", StyleType::Paragraph},
    {u"Heading 7", u"Heading7", StyleType::Paragraph},
    {u"Heading 8", u"Heading8", StyleType::Paragraph},
    {u"Heading 9", u"Heading9", StyleType::Paragraph},
    {u"Title", u"Title", StyleType::Paragraph},
    {u"Subtitle", u"Subtitle", StyleType::Paragraph},
    {u"Quote", u"Quote", StyleType::Paragraph},
    {u"Caption", u"Caption", StyleType::Paragraph},
    {u"Header", u"Header", StyleType::Paragraph},
    {u"Footer", u"Footer", StyleType::Paragraph},
    {u"Footnote Text", u"FootnoteText", StyleType::Paragraph},
    {u"Endnote Text", u"EndnoteText", StyleType::Paragraph},
    {u"Comment Text", u"CommentText", StyleType::Paragraph},
    {u"List Paragraph", u"ListParagraph", StyleType::Paragraph},
    {u"No Spacing", u"NoSpacing", StyleType::Paragraph},
    {u"TOC 1", u"TOC1", StyleType::Paragraph},
    {u"TOC 2", u"TOC2", StyleType::Paragraph},
    {u"TOC 3", u"TOC3", StyleType::Paragraph},
    {u"TOC 4", u"TOC4", StyleType::Paragraph},
    {u"TOC Heading", u"TOCHeading", StyleType::Paragraph},
    {u"Table of Figures", u"TableofFigures", StyleType::Paragraph},
    {u"Default Paragraph Font", u"DefaultParagraphFont", StyleType::Character},
    {u"Hyperlink", u"Hyperlink", StyleType::Character},
    {u"FollowedHyperlink", u"FollowedHyperlink", StyleType::Character},
    {u"Footnote Reference", u"FootnoteReference", StyleType::Character},
    {u"Endnote Reference", u"EndnoteReference", StyleType::Character},
    {u"Comment Reference", u"CommentReference", StyleType::Character},
    {u"Strong", u"Strong", StyleType::Character},
    {u"Emphasis", u"Emphasis", StyleType::Character},
    {u"Page Number", u"PageNumber", StyleType::Character},
    {u"Line Number", u"LineNumber", StyleType::Character},
    {u"Normal Table", u"TableNormal", StyleType::Table},
    {u"Table Grid", u"TableGrid", StyleType::Table},
    {u"No List", u"NoList", StyleType::Numbering},
}};

// The result points into the constant table, so it stays valid for good; null means the name is
// not built in.
const BuiltIn* FindBuiltIn(std::u16string_view name) {
  for (const BuiltIn& builtIn : kBuiltIns) {
    if (EqualsIgnoringCase(builtIn.name, name)) return &builtIn;
  }
  return nullptr;
}

// Sizes are in half-points: 32 is 16 pt and 26 is 13 pt.
constexpr int32_t kHalfPointsOfHeading1 = 32;
constexpr int32_t kHalfPointsOfOtherHeadings = 26;

/// The formatting a made heading gets, so that it still reads as a heading.
void FormatHeading(Style& style, int32_t level) {
  // Outline levels count from 0, so "Heading 1" gets level 0.
  style.paragraph.outlineLevel = level - 1;
  style.paragraph.keepNext = true;
  style.paragraph.spacing.before = 240;
  style.character.bold = true;
  style.character.sizeHalfPoints = level == 1 ? kHalfPointsOfHeading1 : kHalfPointsOfOtherHeadings;
}

/// The level of a built-in heading style ("heading 1" is 1); 0 for any other style.
int32_t BuiltInHeadingLevel(const Style& style) {
  constexpr std::u16string_view kHeadingId = u"Heading";
  // Goes by the style's name, not its own id, so a file that stores "heading 1" under a different
  // id still gets a level.
  const BuiltIn* builtIn = style.type == StyleType::Paragraph ? FindBuiltIn(style.name) : nullptr;
  // Accepts "Heading" plus one more character, so "Heading3" gives 3, while "TOCHeading" fails the
  // prefix test.
  if (builtIn == nullptr || builtIn->id.size() != kHeadingId.size() + 1 ||
      !builtIn->id.starts_with(kHeadingId))
    return 0;
  return builtIn->id.back() - u'0';
}

// Word's built-in heading styles carry the outline level of their number, though the file may
// not write it.
void GiveHeadingItsLevel(Style& style) {
  const int32_t level = BuiltInHeadingLevel(style);
  // A level that is already set is kept.
  if (level != 0 && !style.paragraph.outlineLevel) style.paragraph.outlineLevel = level - 1;
}

void FormatLink(Style& style, uint32_t rgb) {
  style.character.underline = "single";
  style.character.color = Color{.rgb = rgb};
}

constexpr uint32_t kHyperlinkBlue = 0x0563C1;
constexpr uint32_t kFollowedPurple = 0x954F72;

}  // namespace

// Names outside the built-in table come back exactly as stored.
std::u16string Style::WordName() const {
  const BuiltIn* builtIn = FindBuiltIn(name);
  return builtIn ? std::u16string(builtIn->name) : name;
}

Style& StyleSheet::Add(std::unique_ptr<Style> style) {
  GiveHeadingItsLevel(*style);
  // The index takes the raw pointer before the next line moves `style` away. A later style with
  // the same id still joins the list, where ByName and All can reach it, but ById does not return
  // it.
  byId_.emplace(style->id, style.get());  // the first of duplicate ids wins, as in Word
  return *styles_.emplace_back(std::move(style));
}

// Unlike names, ids are matched exactly, case included.
const Style* StyleSheet::ById(std::u16string_view id) const {
  const auto found = byId_.find(std::u16string(id));
  return found == byId_.end() ? nullptr : found->second;
}

// Not const, because a miss may add a built-in style to the sheet. Styles already there come
// first, and the linked character half is tried last, for names such as "Heading 1 Char" that are
// not in the built-in table.
const Style* StyleSheet::ByName(std::u16string_view name) {
  for (const auto& style : styles_) {
    if (EqualsIgnoringCase(style->name, name)) return style.get();
  }
  if (const Style* builtIn = MakeBuiltIn(name)) return builtIn;
  return LinkedCharacterHalf(name);
}

// Word keeps the character half of a linked paragraph style under the paragraph style's name and
// " Char", whatever name the file gave it.
const Style* StyleSheet::LinkedCharacterHalf(std::u16string_view name) const {
  constexpr std::u16string_view kSuffix = u" Char";
  // A name that is only the suffix is refused, as it would leave no base name. "Heading 1 Char"
  // has 14 units; less the 5 of the suffix, the base is "Heading 1".
  if (name.size() <= kSuffix.size() ||
      !EqualsIgnoringCase(name.substr(name.size() - kSuffix.size()), kSuffix))
    return nullptr;
  const std::u16string_view base = name.substr(0, name.size() - kSuffix.size());
  for (const auto& style : styles_) {
    if (style->type != StyleType::Paragraph || style->linkId.empty()) continue;
    if (!EqualsIgnoringCase(style->name, base) && !EqualsIgnoringCase(style->WordName(), base)) continue;
    const Style* half = ById(style->linkId);
    // A link to a missing style or to one of another type is passed over, and the search goes on
    // with the next paragraph style.
    if (half != nullptr && half->type == StyleType::Character) return half;
  }
  return nullptr;
}

const Style* StyleSheet::MakeBuiltIn(std::u16string_view name) {
  const BuiltIn* builtIn = FindBuiltIn(name);
  if (!builtIn) return nullptr;
  // The sheet may hold the built-in id under a different name. That style is returned, because a
  // second one with the same id could not be found through ById.
  if (const Style* sameId = ById(builtIn->id)) return sameId;
  auto style = std::make_unique<Style>();
  style->id = builtIn->id;
  style->name = builtIn->name;
  style->type = builtIn->type;
  style->synthetic = true;
  if (builtIn->type == StyleType::Paragraph && builtIn->id != u"Normal") {
    style->basedOnId = u"Normal";
    // Linked here because LinkChains may already have run. If the sheet has no "Normal", the
    // pointer stays null, but the id is kept for a later LinkChains to resolve.
    style->basedOn = ById(u"Normal");
  }
  // In the built-in table only the nine numbered headings have ids that start this way, so the
  // last character is a digit: "Heading2" gives level 2.
  if (builtIn->id.substr(0, 7) == u"Heading") FormatHeading(*style, builtIn->id.back() - u'0');
  if (builtIn->id == u"Hyperlink") FormatLink(*style, kHyperlinkBlue);
  if (builtIn->id == u"FollowedHyperlink") FormatLink(*style, kFollowedPurple);
  return &Add(std::move(style));
}

// The first style flagged as default wins if several of the type are.
const Style* StyleSheet::DefaultOf(StyleType type) const {
  for (const auto& style : styles_) {
    if (style->type == type && style->isDefault) return style.get();
  }
  return nullptr;
}

void StyleSheet::LinkChains() {
  for (auto& style : styles_) {
    const Style* base = style->basedOnId.empty() ? nullptr : ById(style->basedOnId);
    // A base of another type is dropped, so a chain never mixes paragraph and character styles,
    // for example.
    style->basedOn = base && base->type == style->type ? base : nullptr;
    if (style->basedOn == style.get()) style->basedOn = nullptr;
  }
  // Needs the first pass to be complete, since it follows the links of other styles. If A and B
  // are based on each other and A comes first, A's walk meets B and then A again, so A loses its
  // link and B keeps its own. The basedOnId strings are left unchanged.
  for (auto& style : styles_) {
    // Walk the chain; a loop or an absurd depth is cut at this style's own link.
    std::set<const Style*> seen{style.get()};
    int32_t depth = 0;
    for (const Style* up = style->basedOn; up; up = up->basedOn) {
      // A chain may have as many ancestors as the limit; one more cuts the link.
      if (!seen.insert(up).second || ++depth > limits::kStyleChain) {
        style->basedOn = nullptr;
        break;
      }
    }
  }
}

bool StyleSheet::IsBuiltInName(std::u16string_view name) { return FindBuiltIn(name) != nullptr; }

}  // namespace standins::document
