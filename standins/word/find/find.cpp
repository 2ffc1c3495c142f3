/*
 * Exposes a search and its replacement as COM objects over criteria that belong to the searched
 * span, so settings and the last hit carry over from one Find object to the next. Execute stores
 * the arguments it is given, then either replaces throughout the area or finds one hit, moves the
 * span onto it and perhaps replaces it. SearchArea decides where to look from the span and the
 * remembered hit, and Search does the matching. Setting a format criterion also turns the format
 * flag on, without which Search ignores such criteria.
 */
#include "standins/word/find/find.h"

#include "platform/word/constants.h"
#include "standins/document/model/story.h"
#include "standins/document/model/style.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/language.h"
#include "standins/word/core/values.h"
#include "standins/word/core/word_table.h"
#include "standins/word/document/document_state.h"
#include "standins/word/find/find_criteria.h"
#include "standins/word/find/search.h"
#include "standins/word/font/font.h"
#include "standins/word/font/span_font.h"
#include "standins/word/paragraphs/paragraph_format.h"
#include "standins/word/range/span_object.h"
#include "standins/word/styles/style_values.h"

namespace standins::word {
namespace {

using ::word::WdReplace;

/// A Font over criteria that switches the format search on when set, as Word does.
class CriteriaFont : public FontTarget {
 public:
  CriteriaFont(FindCriteria& criteria, std::shared_ptr<HeldFont> font, bool setsFormat)
      : criteria_(criteria), font_(std::move(font)), setsFormat_(setsFormat) {}
  std::vector<document::CharacterProperties> Runs() override { return font_->Runs(); }
  void Apply(const std::function<void(document::CharacterProperties&)>& change) override {
    font_->Apply(change);
    // The flag is set only after the change has been applied. It stays untouched for a replacement
    // font, which describes the new text and must not narrow the search.
    if (setsFormat_) criteria_.format = true;
  }
  bool Sparse() const override { return true; }

 private:
  // Held by reference, unlike the shared font below, so the criteria must outlive this target.
  FindCriteria& criteria_;
  std::shared_ptr<HeldFont> font_;
  bool setsFormat_;
};

/// The paragraph criteria, switching the format search on when set.
class CriteriaParagraph : public ParagraphFormatTarget {
 public:
  explicit CriteriaParagraph(FindCriteria& criteria) : criteria_(criteria) {}
  std::vector<document::ParagraphProperties> Resolved() override { return criteria_.paragraph->Resolved(); }
  void Apply(const std::function<void(document::ParagraphProperties&)>& change) override {
    criteria_.paragraph->Apply(change);
    criteria_.format = true;
  }
  bool Sparse() const override { return true; }

 private:
  FindCriteria& criteria_;
};

}  // namespace

// The counted pointer to the owner keeps the Range or Selection alive for as long as this object
// uses the bare reference `span_` into it.
Find::Find(com::Ptr<com::IDispatch> owner, SpanObject& span) : owner_(std::move(owner)), span_(span) {}

const com::MemberTable& Find::Members() {
  using M = com::Member<Find>;
  static const com::MemberTable table(
      u"Find", EitherWay({
                   M::Property(u"Text", &Find::Text, &Find::SetText),
                   M::Property(u"Forward", &Find::Forward, &Find::SetForward),
                   M::Property(u"Format", &Find::Format, &Find::SetFormat),
                   M::Property(u"Wrap", &Find::Wrap, &Find::SetWrap),
                   M::Property(u"MatchCase", &Find::MatchCase, &Find::SetMatchCase),
                   M::Property(u"MatchWholeWord", &Find::MatchWholeWord, &Find::SetMatchWholeWord),
                   M::Property(u"MatchWildcards", &Find::MatchWildcards, &Find::SetMatchWildcards),
                   M::Property(u"Style", &Find::Style, &Find::SetStyle),
                   M::Property(u"LanguageID", &Find::LanguageID, &Find::SetLanguageID),
                   M::Property(u"Highlight", &Find::Highlight, &Find::SetHighlight),
                   M::Get(u"Found", &Find::Found),
                   M::Method(u"ClearFormatting", &Find::ClearFormatting),
                   M::Get(u"Font", &Find::Font),
                   M::Get(u"ParagraphFormat", &Find::ParagraphFormat),
                   M::Get(u"Replacement", &Find::Replacement),
                   M::Method(u"Execute", &Find::Execute),
               }));
  return table;
}

// The members reach the criteria through here, so State() gets its chance to fail before anything
// is read or changed.
FindCriteria& Find::Criteria() {
  span_.State();
  return span_.Criteria();
}

std::u16string Find::Text() { return Criteria().text; }
void Find::SetText(const std::u16string& text) { Criteria().text = text; }
bool Find::Forward() { return Criteria().forward; }
void Find::SetForward(bool forward) { Criteria().forward = forward; }
bool Find::Format() { return Criteria().format; }
void Find::SetFormat(bool format) { Criteria().format = format; }
int32_t Find::Wrap() { return Criteria().wrap; }
void Find::SetWrap(int32_t wrap) { Criteria().wrap = wrap; }
bool Find::MatchCase() { return Criteria().matchCase; }
void Find::SetMatchCase(bool value) { Criteria().matchCase = value; }
bool Find::MatchWholeWord() { return Criteria().matchWholeWord; }
void Find::SetMatchWholeWord(bool value) { Criteria().matchWholeWord = value; }
bool Find::MatchWildcards() { return Criteria().matchWildcards; }

// Only false can be stored, so Search need not handle wildcards. Execute uses this setter too,
// which makes its argument fail in the same way as the property.
void Find::SetMatchWildcards(bool value) {
  if (value) Fail(kCommandFailed, "wildcard searches are not supported");
  Criteria().matchWildcards = false;
}

com::Variant Find::Style() {
  const document::Style* style = Criteria().style;
  return com::ToVariant(style != nullptr ? style->WordName() : std::u16string());
}

void Find::SetStyle(const com::Variant& style) {
  FindCriteria& criteria = Criteria();
  // The lookup comes before the flag, so a name that fails to resolve does not switch the format
  // search on. The criteria keep a bare pointer to the style, which Search compares by identity.
  criteria.style = &StyleNamed(span_.State(), style);
  criteria.format = true;
}

// kUndefined stands for no language criterion, as it does for Highlight.
int32_t Find::LanguageID() { return Criteria().language.value_or(::word::kUndefined); }

void Find::SetLanguageID(int32_t language) {
  Criteria().language = language;
  Criteria().format = true;
}

int32_t Find::Highlight() {
  const std::optional<bool>& highlight = Criteria().highlight;
  return highlight ? Tristate(*highlight) : ::word::kUndefined;
}

void Find::SetHighlight(int32_t highlight) {
  // Any non-zero value asks for highlighted text. Zero is a criterion of its own, matching only
  // text without highlight; to drop the criterion altogether, call ClearFormatting.
  Criteria().highlight = highlight != 0;
  Criteria().format = true;
}

bool Find::Found() { return Criteria().found; }

// The search text, the match options and the replacement's text and font survive this.
void Find::ClearFormatting() {
  Criteria().ClearFormatting();
  Criteria().format = false;
}

com::Ptr<com::IDispatch> Find::Font() {
  FindCriteria& criteria = Criteria();
  return NewFont(std::make_shared<CriteriaFont>(criteria, criteria.font, true),
                 com::Ptr<com::IDispatch>(this));
}

com::Ptr<com::IDispatch> Find::ParagraphFormat() {
  return NewParagraphFormat(std::make_shared<CriteriaParagraph>(Criteria()), com::Ptr<com::IDispatch>(this));
}

com::Ptr<com::IDispatch> Find::Replacement() {
  // `class` is needed because the member function Replacement hides the type's name inside Find.
  // Passing this object lets the replacement hold it, and through it the owner of the criteria.
  return com::Make<class Replacement>(com::Ptr<com::IDispatch>(this), Criteria());
}

std::pair<int32_t, int32_t> Find::SearchArea() {
  FindCriteria& criteria = Criteria();
  const Span& span = span_.Target();
  const document::Story& story = span.Story();
  // A search goes on from the last hit only while the span still covers exactly that hit. If the
  // caller has moved or resized the span, a new search begins there.
  const bool continues = criteria.hitStory == &story && span.Start() == criteria.hitStart &&
                         span.End() == criteria.hitEnd && criteria.limit >= 0;
  if (criteria.forward) {
    // For a span of 10 to 50 with a hit at 12 to 15, the span is now 12 to 15, yet the next search
    // covers 15 to 50 thanks to the stored limit. The minimum keeps the range inside a story that
    // has become shorter since.
    if (continues) return {criteria.hitEnd, std::min(criteria.limit, story.Length())};
    // A collapsed span searches on to the end of the story, any other span only within itself.
    return {span.Start(), span.Collapsed() ? story.Length() : span.End()};
  }
  if (continues) return {std::max(0, criteria.limit), criteria.hitStart};
  // Backward, a collapsed span at 20 searches 0 to 20.
  return {span.Collapsed() ? 0 : span.Start(), span.Collapsed() ? span.Start() : span.End()};
}

bool Find::FindNext() {
  FindCriteria& criteria = Criteria();
  Span& span = span_.Target();
  // The area has to be worked out before the span is set to the hit, since it depends on where the
  // span was.
  const auto [from, limit] = SearchArea();
  const std::optional<SearchHit> hit = Search(span_.State(), criteria, span.Story(), from, limit);
  criteria.found = hit.has_value();
  // A miss leaves the span and the remembered hit as they were; only `found` changes.
  if (!hit) return false;
  span.Set(hit->start, hit->end);
  span_.Moved();
  criteria.hitStory = &span.Story();
  criteria.hitStart = hit->start;
  criteria.hitEnd = hit->end;
  // Keeps the far edge of the area in the direction of travel: the upper end going forward, the
  // lower end going backward. SearchArea reads it the same way.
  criteria.limit = criteria.forward ? limit : from;
  return true;
}

void Find::ReplaceHit(int32_t start, int32_t end) {
  DocumentState& document = span_.State();
  FindCriteria& criteria = Criteria();
  document::Story& story = span_.Target().Story();
  // Read before the deletion, while the old text is still there to supply its formatting.
  auto format = TypingFormatAt(story, start);
  document.Editor().Delete(story, start, end);
  // An empty replacement text makes the replacement a plain deletion.
  if (criteria.replacementText.empty()) return;
  // Works on a copy, so laying the replacement font over it does not alter the formatting it was
  // taken from. Properties that the replacement font leaves unset keep the old text's values.
  auto properties =
      std::make_shared<document::CharacterProperties>(format ? *format : document::CharacterProperties{});
  properties->OverlayWith(criteria.replacementFont->Properties());
  document.Editor().InsertText(story, start, criteria.replacementText, properties);
}

int32_t Find::ReplaceAll() {
  FindCriteria& criteria = Criteria();
  const document::Story& story = span_.Target().Story();
  auto [from, limit] = SearchArea();
  const auto replaced = static_cast<int32_t>(criteria.replacementText.size());
  int32_t count = 0;
  while (const std::optional<SearchHit> hit = Search(span_.State(), criteria, story, from, limit)) {
    ReplaceHit(hit->start, hit->end);
    // The end of the area shifts with the text. Replacing 3 characters at 4 to 7 by 5 in an area
    // of 0 to 30 moves the limit to 32 and the next start to 9.
    limit += replaced - (hit->end - hit->start);
    // Starting behind the inserted text keeps a replacement that contains the search text, such as
    // "aa" for "a", from being found again without end.
    from = hit->start + replaced;
    ++count;
  }
  criteria.found = count > 0;
  return count;
}

bool Find::Execute(std::optional<std::u16string> findText, std::optional<bool> matchCase,
                   std::optional<bool> matchWholeWord, std::optional<bool> matchWildcards,
                   std::optional<com::Variant>, std::optional<com::Variant>, std::optional<bool> forward,
                   std::optional<int32_t> wrap, std::optional<bool> format,
                   std::optional<std::u16string> replaceWith, std::optional<int32_t> replace,
                   std::optional<com::Variant>, std::optional<com::Variant>, std::optional<com::Variant>,
                   std::optional<com::Variant>) {
  // Arguments that are given overwrite the stored criteria and stay in force for later calls;
  // omitted ones leave the stored values alone. The unnamed parameters have no effect.
  FindCriteria& criteria = Criteria();
  if (findText) criteria.text = *findText;
  if (matchCase) criteria.matchCase = *matchCase;
  if (matchWholeWord) criteria.matchWholeWord = *matchWholeWord;
  if (matchWildcards) SetMatchWildcards(*matchWildcards);
  if (forward) criteria.forward = *forward;
  if (wrap) criteria.wrap = *wrap;
  if (format) criteria.format = *format;
  if (replaceWith) criteria.replacementText = *replaceWith;
  const auto mode = static_cast<WdReplace>(replace.value_or(static_cast<int32_t>(WdReplace::None)));
  // Takes the whole area in one go and, unlike FindNext, does not set the span to a hit. The
  // result tells whether anything was replaced.
  if (mode == WdReplace::All) return ReplaceAll() > 0;
  if (!FindNext()) return false;
  if (mode == WdReplace::One) {
    // FindNext has just set the span to the hit, so its bounds are the text to replace. They are
    // passed as plain numbers, fixed before the edit begins.
    const Span& hit = span_.Target();
    ReplaceHit(hit.Start(), hit.End());
  }
  return true;
}

// `find_` is held only to keep the Find alive, and with it the owner of the criteria referred to
// here.
Replacement::Replacement(com::Ptr<com::IDispatch> find, FindCriteria& criteria)
    : find_(std::move(find)), criteria_(criteria) {}

const com::MemberTable& Replacement::Members() {
  using M = com::Member<Replacement>;
  static const com::MemberTable table(u"Replacement",
                                      EitherWay({
                                          M::Property(u"Text", &Replacement::Text, &Replacement::SetText),
                                          M::Method(u"ClearFormatting", &Replacement::ClearFormatting),
                                          M::Get(u"Font", &Replacement::Font),
                                      }));
  return table;
}

std::u16string Replacement::Text() { return criteria_.replacementText; }

void Replacement::SetText(const std::u16string& text) { criteria_.replacementText = text; }

// Resets the font alone; the replacement text stays.
void Replacement::ClearFormatting() { criteria_.replacementFont->Clear(); }

com::Ptr<com::IDispatch> Replacement::Font() {
  return NewFont(std::make_shared<CriteriaFont>(criteria_, criteria_.replacementFont, false),
                 com::Ptr<com::IDispatch>(this));
}

}  // namespace standins::word
