/*
 * Serves a document's sections, their page setup and text columns, and their headers and footers
 * as automation objects. Apart from a text column, which carries finished widths, the objects hold
 * the shared document state and section indexes counted from 0, and look sections up in the model
 * when their contents are read. Section and column numbers passed by callers count from 1. Page
 * measures are stored in twips and handed out in points.
 */
#include "standins/word/sections/sections.h"

#include <algorithm>
#include <array>

#include "platform/word/constants.h"
#include "standins/document/model/document.h"
#include "standins/document/model/section.h"
#include "standins/document/model/story.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/values.h"
#include "standins/word/core/word_table.h"
#include "standins/word/range/range.h"
#include "standins/word/shapes/shapes.h"

namespace standins::word {
namespace {

/// Paper sizes by their portrait twips, and Word's WdPaperSize for each.
struct Paper {
  int32_t width, height, size;
};
// The width must be the shorter side, because PaperSize sorts a page's sides before comparing
// them. The entries are tried in order and the first match is returned.
constexpr std::array<Paper, 5> kPapers{{
    {12240, 15840, 2},  // Letter
    {12240, 20160, 4},  // Legal
    {11906, 16838, 7},  // A4
    {8391, 11906, 9},   // A5
    {16838, 23811, 6},  // A3
}};
/// wdPaperCustom.
constexpr int32_t kCustomPaper = 41;
/// Sizes within this many twips are the same paper.
constexpr int32_t kPaperTolerance = 20;

// Takes an index from 0. A kept index whose section is no longer in the list fails the call here
// instead of reading past the end.
const document::Section& SectionAt(DocumentState& document, int32_t index) {
  const auto& sections = document.Model().Sections();
  if (index < 0 || index >= static_cast<int32_t>(sections.size())) NoSuchMember("no such section");
  return sections[static_cast<size_t>(index)];
}

// The caller's value may be any integer. Anything but the three named indexes leaves the switch
// and fails the call.
document::HeaderFooterType TypeOfIndex(int32_t index) {
  switch (static_cast<::word::WdHeaderFooterIndex>(index)) {
    case ::word::WdHeaderFooterIndex::FirstPage:
      return document::HeaderFooterType::First;
    case ::word::WdHeaderFooterIndex::EvenPages:
      return document::HeaderFooterType::Even;
    case ::word::WdHeaderFooterIndex::Primary:
      return document::HeaderFooterType::Default;
  }
  NoSuchMember("no such header or footer");
}

}  // namespace

// A section is stored by its last paragraph, so it starts where the previous section's last
// paragraph ends: one that starts at 40 and is 10 long puts the start at 50.
std::pair<int32_t, int32_t> SectionExtent(DocumentState& document, int32_t index) {
  const document::Story& main = document.Model().Main();
  int32_t start = 0;
  if (index > 0) {
    const document::Paragraph* previous = SectionAt(document, index - 1).lastParagraph;
    if (previous != nullptr) start = main.StartOf(*previous) + previous->Length();
  }
  const document::Paragraph* last = SectionAt(document, index).lastParagraph;
  // The last section runs to the end of the main story whatever its last paragraph says, and so
  // does one without a last paragraph.
  const bool isLast = index + 1 == static_cast<int32_t>(document.Model().Sections().size());
  const int32_t end = last != nullptr && !isLast ? main.StartOf(*last) + last->Length() : main.Length();
  return {start, std::max(start, end)};
}

Sections::Sections(std::shared_ptr<DocumentState> document, int32_t first, int32_t last)
    : DocumentBound(std::move(document)), first_(first), last_(last) {}

const com::MemberTable& Sections::Members() {
  using M = com::Member<Sections>;
  // DISPID_VALUE makes Item the default member, so a caller can index the collection without
  // naming it. The table is built once, on the first call.
  static const com::MemberTable table(u"Sections", EitherWay({
                                                       M::Get(u"Count", &Sections::Count),
                                                       M::Get(u"First", &Sections::First),
                                                       M::Get(u"Last", &Sections::Last),
                                                       M::Method(u"Item", com::DISPID_VALUE, &Sections::Item),
                                                   }));
  return table;
}

// Both ends are inclusive, so 2 to 4 is three sections; a last index below the first counts as
// none. The comma runs State() for its effect and drops its result.
int32_t Sections::Count() { return (State(), std::max(0, last_ - first_ + 1)); }

com::Ptr<com::IDispatch> Sections::First() { return Item(1); }

com::Ptr<com::IDispatch> Sections::Last() { return Item(Count()); }

com::Ptr<com::IDispatch> Sections::Item(int32_t index) {
  if (index < 1 || index > Count()) NoSuchMember("no such section");
  return com::Make<Section>(Shared(), first_ + index - 1);
}

Section::Section(std::shared_ptr<DocumentState> document, int32_t index)
    : DocumentBound(std::move(document)), index_(index) {}

const com::MemberTable& Section::Members() {
  using M = com::Member<Section>;
  static const com::MemberTable table(u"Section", EitherWay({
                                                      M::Get(u"Index", &Section::Index),
                                                      M::Get(u"Range", &Section::Range),
                                                      M::Get(u"PageSetup", &Section::PageSetup),
                                                      M::Get(u"Headers", &Section::Headers),
                                                      M::Get(u"Footers", &Section::Footers),
                                                  }));
  return table;
}

// The number within the whole document, from 1, not the place in the collection it was taken from.
int32_t Section::Index() { return (State(), index_ + 1); }

com::Ptr<com::IDispatch> Section::Range() {
  const auto [start, end] = SectionExtent(State(), index_);
  return NewRange(Shared(), Model().Main(), start, end);
}

com::Ptr<com::IDispatch> Section::PageSetup() {
  // The word class is needed because, inside Section, the plain name PageSetup finds this method
  // and not the type. TextColumns and Shapes below are written the same way for the same reason.
  return (State(), com::Make<class PageSetup>(Shared(), index_));
}

com::Ptr<com::IDispatch> Section::Headers() {
  return (State(), com::Make<HeadersFooters>(Shared(), index_, false));
}

com::Ptr<com::IDispatch> Section::Footers() {
  return (State(), com::Make<HeadersFooters>(Shared(), index_, true));
}

PageSetup::PageSetup(std::shared_ptr<DocumentState> document, int32_t section)
    : DocumentBound(std::move(document)), section_(section) {}

const com::MemberTable& PageSetup::Members() {
  using M = com::Member<PageSetup>;
  using P = PageSetup;
  static const com::MemberTable table(
      u"PageSetup", EitherWay({
                        M::Get(u"PageWidth", &P::PageWidth),
                        M::Get(u"PageHeight", &P::PageHeight),
                        M::Get(u"LeftMargin", &P::LeftMargin),
                        M::Get(u"RightMargin", &P::RightMargin),
                        M::Get(u"TopMargin", &P::TopMargin),
                        M::Get(u"BottomMargin", &P::BottomMargin),
                        M::Get(u"Gutter", &P::Gutter),
                        M::Get(u"GutterPos", &P::GutterPos),
                        M::Get(u"HeaderDistance", &P::HeaderDistance),
                        M::Get(u"FooterDistance", &P::FooterDistance),
                        M::Get(u"Orientation", &P::Orientation),
                        M::Get(u"PaperSize", &P::PaperSize),
                        M::Get(u"DifferentFirstPageHeaderFooter", &P::DifferentFirstPageHeaderFooter),
                        M::Get(u"OddAndEvenPagesHeaderFooter", &P::OddAndEvenPagesHeaderFooter),
                        M::Get(u"TextColumns", &P::TextColumns),
                        M::Get(u"TwoPagesOnOne", &P::TwoPagesOnOne),
                    }));
  return table;
}

double PageSetup::PageWidth() { return PointsFromTwips(SectionAt(State(), section_).page.width); }
double PageSetup::PageHeight() { return PointsFromTwips(SectionAt(State(), section_).page.height); }
double PageSetup::Gutter() { return PointsFromTwips(SectionAt(State(), section_).page.gutter); }

int32_t PageSetup::GutterPos() {
  // WdGutterStyle: 0 left, 2 right. A gutter at the top (w:gutterAtTop of the settings) is not
  // read: every section reads as left or right.
  return SectionAt(State(), section_).page.rightGutter ? 2 : 0;
}
double PageSetup::LeftMargin() { return PointsFromTwips(SectionAt(State(), section_).page.left); }
double PageSetup::RightMargin() { return PointsFromTwips(SectionAt(State(), section_).page.right); }
double PageSetup::TopMargin() { return PointsFromTwips(SectionAt(State(), section_).page.top); }
double PageSetup::BottomMargin() { return PointsFromTwips(SectionAt(State(), section_).page.bottom); }
double PageSetup::HeaderDistance() { return PointsFromTwips(SectionAt(State(), section_).page.header); }
double PageSetup::FooterDistance() { return PointsFromTwips(SectionAt(State(), section_).page.footer); }

bool PageSetup::TwoPagesOnOne() { return Model().GetSettings().printTwoOnOne; }

int32_t PageSetup::Orientation() {
  const document::PageSetup& page = SectionAt(State(), section_).page;
  // Either sign is enough: the flag, or a width above the height, as in 15840 by 12240. A square
  // page without the flag is portrait.
  const bool landscape = page.landscape || page.width > page.height;
  return static_cast<int32_t>(landscape ? ::word::WdOrientation::Landscape : ::word::WdOrientation::Portrait);
}

int32_t PageSetup::PaperSize() {
  const document::PageSetup& page = SectionAt(State(), section_).page;
  // Sorting the sides lets a turned page match its portrait entry. 16838 by 11900 becomes 11900 by
  // 16838, which is 6 and 0 twips away from the 11906 by 16838 entry and returns 7.
  const int32_t shorter = std::min(page.width, page.height), longer = std::max(page.width, page.height);
  for (const Paper& paper : kPapers) {
    if (std::abs(paper.width - shorter) <= kPaperTolerance &&
        std::abs(paper.height - longer) <= kPaperTolerance) {
      return paper.size;
    }
  }
  return kCustomPaper;
}

int32_t PageSetup::DifferentFirstPageHeaderFooter() {
  return Tristate(SectionAt(State(), section_).titlePage);
}

// Even pages are switched for the whole document, while the first page is switched section by
// section.
int32_t PageSetup::OddAndEvenPagesHeaderFooter() { return Tristate(Model().GetSettings().evenAndOddHeaders); }

com::Ptr<com::IDispatch> PageSetup::TextColumns() {
  return (State(), com::Make<class TextColumns>(Shared(), section_));
}

TextColumns::TextColumns(std::shared_ptr<DocumentState> document, int32_t section)
    : DocumentBound(std::move(document)), section_(section) {}

const com::MemberTable& TextColumns::Members() {
  using M = com::Member<TextColumns>;
  static const com::MemberTable table(u"TextColumns",
                                      EitherWay({
                                          M::Get(u"Count", &TextColumns::Count),
                                          M::Method(u"Item", com::DISPID_VALUE, &TextColumns::Item),
                                      }));
  return table;
}

// A section whose stored count is 0 still has one column. Item divides by this value, so it must
// stay at 1 or more.
int32_t TextColumns::Count() { return std::max(1, SectionAt(State(), section_).columns.count); }

com::Ptr<com::IDispatch> TextColumns::Item(int32_t index) {
  const document::Section& section = SectionAt(State(), section_);
  if (index < 1 || index > Count()) NoSuchMember("no such column");
  const document::Columns& columns = section.columns;
  // Stored widths are used only when the columns are unequal and this one has an entry; an index
  // within Count but beyond the stored list falls through to the even split.
  if (!columns.equalWidth && static_cast<size_t>(index) <= columns.columns.size()) {
    const document::Column& column = columns.columns[static_cast<size_t>(index - 1)];
    return com::Make<TextColumn>(PointsFromTwips(column.width), PointsFromTwips(column.space));
  }
  const int32_t count = Count();
  const int32_t text = section.page.width - section.page.left - section.page.right - section.page.gutter;
  // The gaps come off the text width before it is shared out, and any remainder of the division is
  // dropped. A 12240 page with margins of 1440, no gutter and two columns 720 apart has 9360 of
  // text, so each column gets 4320 twips, or 216 points.
  const int32_t width = (text - columns.space * (count - 1)) / count;
  return com::Make<TextColumn>(PointsFromTwips(width), index < count ? PointsFromTwips(columns.space) : 0.0);
}

// The values are worked out before the object is made, so a column keeps them even if the section
// changes later.
const com::MemberTable& TextColumn::Members() {
  using M = com::Member<TextColumn>;
  static const com::MemberTable table(u"TextColumn", EitherWay({
                                                         M::Get(u"Width", &TextColumn::Width),
                                                         M::Get(u"SpaceAfter", &TextColumn::SpaceAfter),
                                                     }));
  return table;
}

HeadersFooters::HeadersFooters(std::shared_ptr<DocumentState> document, int32_t section, bool footers)
    : DocumentBound(std::move(document)), section_(section), footers_(footers) {}

const com::MemberTable& HeadersFooters::Members() {
  using M = com::Member<HeadersFooters>;
  static const com::MemberTable table(u"HeadersFooters",
                                      EitherWay({
                                          M::Get(u"Count", &HeadersFooters::Count),
                                          M::Method(u"Item", com::DISPID_VALUE, &HeadersFooters::Item),
                                      }));
  return table;
}

com::Ptr<com::IDispatch> HeadersFooters::Item(int32_t index) {
  State();
  // Called only for its check, so that a bad index fails here and not later on the object handed
  // out.
  TypeOfIndex(index);
  return com::Make<HeaderFooter>(Shared(), section_, footers_, index);
}

HeaderFooter::HeaderFooter(std::shared_ptr<DocumentState> document, int32_t section, bool footer,
                           int32_t index)
    : DocumentBound(std::move(document)), section_(section), footer_(footer), index_(index) {}

const com::MemberTable& HeaderFooter::Members() {
  using M = com::Member<HeaderFooter>;
  static const com::MemberTable table(u"HeaderFooter", EitherWay({
                                                           M::Get(u"Exists", &HeaderFooter::Exists),
                                                           M::Get(u"IsHeader", &HeaderFooter::IsHeader),
                                                           M::Get(u"Index", &HeaderFooter::Index),
                                                           M::Get(u"Range", &HeaderFooter::Range),
                                                           M::Get(u"Shapes", &HeaderFooter::Shapes),
                                                       }));
  return table;
}

bool HeaderFooter::Exists() {
  // Needed for its check: SectionShows looks at the section number for the first-page type alone,
  // and would otherwise answer for a section that is not there.
  SectionAt(State(), section_);
  return SectionShows(Model(), static_cast<size_t>(section_), TypeOfIndex(index_));
}

// Null stands both for a story the model does not have and for one without paragraphs, so callers
// have a single case to handle.
document::Story* HeaderFooter::FoundStory() {
  SectionAt(State(), section_);
  const document::StoryKind kind = footer_ ? document::StoryKind::Footer : document::StoryKind::Header;
  document::Story* story = Model().HeaderFooterOf(static_cast<size_t>(section_), kind, TypeOfIndex(index_));
  return story == nullptr || story->ParagraphCount() == 0 ? nullptr : story;
}

// Word gives an empty range for a header or footer that the document does not have, whether or
// not the section shows it.
document::Story& HeaderFooter::Story() {
  // Falls back to the model's empty story of the same kind, so Range can build its span without a
  // null check.
  if (document::Story* story = FoundStory()) return *story;
  return Model().EmptyHeaderFooter(footer_ ? document::StoryKind::Footer : document::StoryKind::Header);
}

com::Ptr<com::IDispatch> HeaderFooter::Range() {
  document::Story& story = Story();
  return NewRange(Shared(), story, 0, story.Length());
}

com::Ptr<com::IDispatch> HeaderFooter::Shapes() {
  // Asks FoundStory and not Story, since a missing header or footer has no shapes to collect and
  // an empty collection is enough.
  document::Story* story = FoundStory();
  if (story == nullptr) return com::Make<class Shapes>(Shared(), std::vector<document::Shape*>());
  return NewShapes(Shared(), *story);
}

bool SectionShows(const document::Document& model, size_t section, document::HeaderFooterType type) {
  switch (type) {
    case document::HeaderFooterType::First:
      return section < model.Sections().size() && model.Sections()[section].titlePage;
    case document::HeaderFooterType::Even:
      return model.GetSettings().evenAndOddHeaders;
    case document::HeaderFooterType::Default:
      break;
  }
  // The primary header or footer has no switch, so it counts as shown in every section.
  return true;
}

com::Ptr<com::IDispatch> NewSections(const std::shared_ptr<DocumentState>& document, int32_t start,
                                     int32_t end) {
  const document::Document& model = document->Model();
  const auto first = static_cast<int32_t>(model.SectionIndexAt(start));
  // The end is exclusive, so its last unit decides the last section: a span 0 to 50 that ends
  // where the next section starts does not take that section in. A collapsed span would look one
  // unit before itself, which the max prevents.
  const auto last = static_cast<int32_t>(model.SectionIndexAt(std::max(start, end - 1)));
  return com::Make<Sections>(document, first, last);
}

com::Ptr<com::IDispatch> NewPageSetup(const std::shared_ptr<DocumentState>& document, int32_t position) {
  return com::Make<PageSetup>(document, static_cast<int32_t>(document->Model().SectionIndexAt(position)));
}

}  // namespace standins::word
