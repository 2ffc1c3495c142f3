/*
 * Exposes footnotes, endnotes and comments as ordered collections and single items. Each object is
 * located by the paragraph that holds its mark, turned into a story and position, filtered by the
 * requested span and sorted, main story first. The collections hold plain pointers to objects
 * owned by the document model, in the order found at creation, while ranges are worked out anew at
 * each call. Only the document-wide note lists are cached, through NoteOrder.
 */
#include "standins/word/notes/notes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <tuple>

#include "standins/document/model/block.h"
#include "standins/document/model/document.h"
#include "standins/document/model/objects.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/story.h"
#include "standins/document/model/story_objects.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/word_table.h"
#include "standins/word/range/range.h"

namespace standins::word {
namespace {

/// Word's dates count days from 30 December 1899.
constexpr std::chrono::sys_days kOleEpoch{std::chrono::year{1899} / 12 / 30};
constexpr double kSecondsPerDay = 86400.0;

/// The OLE date of an ISO 8601 time "YYYY-MM-DDTHH:MM:SS" (a zone suffix is not read, as Word
/// keeps comment times local); 0 for an empty or unreadable text.
double OleDateOf(const std::u16string& text) {
  const std::string narrow(text.begin(), text.end());
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // The three date fields are required; missing time fields stay 0, so "2024-03-05" means
  // midnight.
  if (std::sscanf(narrow.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second) <
      3)
    return 0.0;
  const std::chrono::year_month_day date{std::chrono::year{year},
                                         std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  // Rejects dates that scan but do not exist, such as 30 February.
  if (!date.ok()) return 0.0;
  const double days = static_cast<double>((std::chrono::sys_days{date} - kOleEpoch).count());
  // The time becomes a fraction of a day: 1900-01-01T12:00:00 is 2 days after the epoch plus 0.5,
  // so 2.5.
  return days + (hour * 3600.0 + minute * 60.0 + second) / kSecondsPerDay;
}

/// WdFootnoteLocation and WdEndnoteLocation.
constexpr int32_t kBottomOfPage = 0;
constexpr int32_t kBeneathText = 1;
constexpr int32_t kEndOfSection = 0;
constexpr int32_t kEndOfDocument = 1;

/// Where a reference mark stands: its story (main first) and position; none when it is gone.
struct MarkPlace {
  const document::Story* story = nullptr;
  // A negative position means that there is no place; callers test this rather than the story
  // pointer.
  int32_t position = -1;
};

MarkPlace PlaceOfMark(const document::Paragraph* home, const document::InlineObject* object,
                      document::InlineKind kind) {
  // A mark is gone when it has no home paragraph or when that paragraph no longer belongs to a
  // story.
  if (home == nullptr || home->GetStory() == nullptr) return {};
  return {home->GetStory(), document::PositionOf(*home, object, kind)};
}

// Both stories are dereferenced, so only places that have passed Within may be compared.
bool Before(const MarkPlace& a, const MarkPlace& b) {
  const auto rank = [](const MarkPlace& place) {
    return place.story->Kind() == document::StoryKind::Main ? 0 : 1;
  };
  // Outside the main story the address of the story only keeps marks of one story together; the
  // order among such stories has no meaning.
  return std::tuple(rank(a), a.story, a.position) < std::tuple(rank(b), b.story, b.position);
}

bool Within(const MarkPlace& place, const document::Story* story, int32_t start, int32_t end) {
  // Lost marks are dropped even when no story is given, which keeps places with a null story out
  // of the sort.
  if (place.position < 0) return false;
  // The span is half open, so a collapsed one contains no mark. Without a story, start and end are
  // ignored.
  return story == nullptr || (place.story == story && place.position >= start && place.position < end);
}

/// [start, end) of a note's or comment's text in its story, its own mark and last mark left out.
std::pair<int32_t, int32_t> ContentSpan(const document::BlockContainer& content, bool skipNoteMark) {
  // The content must have a paragraph that belongs to a story; callers check for the paragraph
  // before calling.
  const document::Paragraph* first = content.FirstParagraph();
  const document::Paragraph* last = content.LastParagraph();
  const document::Story& story = *first->GetStory();
  int32_t start = story.StartOf(*first);
  if (skipNoteMark && !first->items.empty() && first->items.front().kind == document::InlineKind::NoteMark)
    ++start;
  // The final paragraph mark is left out. A single paragraph at 20 with length 8 that opens with
  // its note mark gives [21, 27).
  const int32_t end = story.StartOf(*last) + last->Length() - 1;
  // The end never falls before the start, so content without text gives a collapsed span.
  return {start, std::max(start, end)};
}

template <typename T>
std::vector<T*> SortedByPlace(std::vector<std::pair<MarkPlace, T*>> placed) {
  // The sort is stable, so comments whose marks share a position keep the order in which the model
  // lists them.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const auto& a, const auto& b) { return Before(a.first, b.first); });
  std::vector<T*> sorted;
  for (const auto& [place, object] : placed) sorted.push_back(object);
  return sorted;
}

// Footnotes and endnotes come back together, in model order; PlacedNotes picks the kind and sorts.
std::vector<document::Note*> AllNotes(const document::Document& model) {
  std::vector<document::Note*> notes;
  for (const auto& note : model.Notes()) notes.push_back(note.get());
  return notes;
}

/// The notes whose references stand in the paragraphs of `story` that overlap [start, end): the
/// candidates of a span's notes, found without measuring every note of the document.
std::vector<document::Note*> NotesNear(const document::Story& story, int32_t start, int32_t end) {
  std::vector<document::Note*> notes;
  const document::Location first = story.Locate(start);
  if (first.paragraph == nullptr) return notes;
  // The walk begins with the paragraph that contains the start, so it may collect notes lying
  // before the span; Within removes those later.
  for (int32_t i = story.IndexOf(*first.paragraph); i < story.ParagraphCount(); ++i) {
    const document::Paragraph& paragraph = *story.ParagraphAt(i);
    if (story.StartOf(paragraph) >= end) break;
    for (const document::Inline& item : paragraph.items) {
      if (item.kind != document::InlineKind::NoteReference) continue;
      auto* note = static_cast<document::Note*>(item.object);
      // The position is later looked up through the note's home paragraph, so a reference found in
      // any other paragraph is passed over.
      if (note->referenceHome == &paragraph) notes.push_back(note);
    }
  }
  // Sorting by address serves only to bring duplicates together for unique, so that a note met
  // twice is listed once. PlacedNotes puts the result in reference order.
  std::sort(notes.begin(), notes.end());
  notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
  return notes;
}

/// The notes of one kind among `candidates` whose references stand in [start, end) of `story`
/// (anywhere for no story), in the order of their references.
std::vector<document::Note*> PlacedNotes(const std::vector<document::Note*>& candidates, bool endnotes,
                                         const document::Story* story, int32_t start, int32_t end) {
  const document::NoteKind kind = endnotes ? document::NoteKind::Endnote : document::NoteKind::Footnote;
  std::vector<std::pair<MarkPlace, document::Note*>> placed;
  for (document::Note* note : candidates) {
    // A note without content is treated as deleted and does not count towards the numbering.
    if (note->kind != kind || note->content == nullptr) continue;
    const MarkPlace place = PlaceOfMark(note->referenceHome, note, document::InlineKind::NoteReference);
    if (Within(place, story, start, end)) placed.emplace_back(place, note);
  }
  return SortedByPlace(std::move(placed));
}

}  // namespace

Notes::Notes(std::shared_ptr<DocumentState> document, bool endnotes, std::vector<document::Note*> notes)
    : DocumentBound(std::move(document)), endnotes_(endnotes), notes_(std::move(notes)) {}

const com::MemberTable& Notes::Members() {
  using M = com::Member<Notes>;
  static const com::MemberTable table(u"Notes", EitherWay({
                                                    M::Get(u"Count", &Notes::Count),
                                                    M::Method(u"Item", com::DISPID_VALUE, &Notes::Item),
                                                    M::Get(u"Location", &Notes::Location),
                                                }));
  return table;
}

int32_t Notes::Count() { return (State(), static_cast<int32_t>(notes_.size())); }

com::Ptr<com::IDispatch> Notes::Item(int32_t index) {
  State();
  if (index < 1 || index > Count()) NoSuchMember("no such note");
  // The position in this collection becomes the note's Index. The first note of a span therefore
  // has index 1, whatever its number in the whole document.
  return com::Make<Note>(Shared(), *notes_[static_cast<size_t>(index - 1)], index);
}

int32_t Notes::Location() {
  const document::Settings& settings = Model().GetSettings();
  // The numbers 0 and 1 mean different places for the two kinds, so the kind is decided first. Any
  // setting other than the one tested falls back to the end of the document or the bottom of the
  // page.
  if (endnotes_) return settings.endnotePosition == "sectEnd" ? kEndOfSection : kEndOfDocument;
  return settings.footnotePosition == "beneathText" ? kBeneathText : kBottomOfPage;
}

Note::Note(std::shared_ptr<DocumentState> document, document::Note& note, int32_t index)
    : DocumentBound(std::move(document)), note_(note), index_(index) {}

const com::MemberTable& Note::Members() {
  using M = com::Member<Note>;
  static const com::MemberTable table(u"Note", EitherWay({
                                                   M::Get(u"Index", &Note::Index),
                                                   M::Get(u"Range", &Note::Range),
                                                   M::Get(u"Reference", &Note::Reference),
                                               }));
  return table;
}

int32_t Note::Index() { return (State(), index_); }

com::Ptr<com::IDispatch> Note::Range() {
  State();
  // ContentSpan dereferences the first paragraph, so this check has to come before it.
  if (note_.content == nullptr || note_.content->FirstParagraph() == nullptr)
    Fail(kObjectDeleted, "the note was deleted");
  // Passing true steps over the note's own mark at the start of its text; comments pass false.
  const auto [start, end] = ContentSpan(*note_.content, true);
  return NewRange(Shared(), *note_.content->FirstParagraph()->GetStory(), start, end);
}

com::Ptr<com::IDispatch> Note::Reference() {
  State();
  const MarkPlace place = PlaceOfMark(note_.referenceHome, &note_, document::InlineKind::NoteReference);
  if (place.position < 0) Fail(kObjectDeleted, "the note was deleted");
  // The range covers the one character of the reference mark. MarkPlace holds the story as const,
  // which the cast removes for NewRange.
  return NewRange(Shared(), *const_cast<document::Story*>(place.story), place.position, place.position + 1);
}

Comments::Comments(std::shared_ptr<DocumentState> document, std::vector<document::Comment*> comments)
    : DocumentBound(std::move(document)), comments_(std::move(comments)) {}

const com::MemberTable& Comments::Members() {
  using M = com::Member<Comments>;
  static const com::MemberTable table(u"Comments", EitherWay({
                                                       M::Get(u"Count", &Comments::Count),
                                                       M::Method(u"Item", com::DISPID_VALUE, &Comments::Item),
                                                   }));
  return table;
}

int32_t Comments::Count() { return (State(), static_cast<int32_t>(comments_.size())); }

com::Ptr<com::IDispatch> Comments::Item(int32_t index) {
  State();
  if (index < 1 || index > Count()) NoSuchMember("no such comment");
  // As with notes, the index is the position within this collection and stays fixed for the life
  // of the object.
  return com::Make<Comment>(Shared(), *comments_[static_cast<size_t>(index - 1)], index);
}

Comment::Comment(std::shared_ptr<DocumentState> document, document::Comment& comment, int32_t index)
    : DocumentBound(std::move(document)), comment_(comment), index_(index) {}

const com::MemberTable& Comment::Members() {
  using M = com::Member<Comment>;
  static const com::MemberTable table(u"Comment", EitherWay({
                                                      M::Get(u"Index", &Comment::Index),
                                                      M::Get(u"Author", &Comment::Author),
                                                      M::Get(u"Initial", &Comment::Initial),
                                                      M::Get(u"Date", &Comment::Date),
                                                      M::Get(u"Range", &Comment::Range),
                                                      M::Get(u"Scope", &Comment::Scope),
                                                      M::Get(u"Reference", &Comment::Reference),
                                                  }));
  return table;
}

int32_t Comment::Index() { return (State(), index_); }

std::u16string Comment::Author() { return (State(), comment_.author); }

std::u16string Comment::Initial() { return (State(), comment_.initials); }

// An empty or unreadable stored date comes out as 0, which as an OLE date is 30 December 1899.
com::Date Comment::Date() { return (State(), com::Date{OleDateOf(comment_.date)}); }

com::Ptr<com::IDispatch> Comment::Range() {
  State();
  if (comment_.content == nullptr || comment_.content->FirstParagraph() == nullptr) {
    Fail(kObjectDeleted, "the comment was deleted");
  }
  const auto [start, end] = ContentSpan(*comment_.content, false);
  return NewRange(Shared(), *comment_.content->FirstParagraph()->GetStory(), start, end);
}

com::Ptr<com::IDispatch> Comment::Scope() {
  State();
  const MarkPlace start = PlaceOfMark(comment_.startHome, &comment_, document::InlineKind::CommentStart);
  MarkPlace end = PlaceOfMark(comment_.endHome, &comment_, document::InlineKind::CommentEnd);
  // A comment without a start mark covers no text, so its scope is the place of its reference.
  if (start.position < 0) return Reference();
  // A missing end mark has position -1, so this one test covers both a lost end and one that
  // precedes the start. With a start at 12 and no end, the scope is the collapsed range [12, 12).
  if (end.position < start.position) end = start;
  return NewRange(Shared(), *const_cast<document::Story*>(start.story), start.position, end.position);
}

com::Ptr<com::IDispatch> Comment::Reference() {
  State();
  const MarkPlace place =
      PlaceOfMark(comment_.referenceHome, &comment_, document::InlineKind::CommentReference);
  if (place.position < 0) Fail(kObjectDeleted, "the comment was deleted");
  // Unlike a note's reference, this range is collapsed: it stands at the mark without covering it.
  return NewRange(Shared(), *const_cast<document::Story*>(place.story), place.position, place.position);
}

com::Ptr<com::IDispatch> NewNotes(const std::shared_ptr<DocumentState>& document, bool endnotes,
                                  const document::Story* story, int32_t start, int32_t end) {
  // The work is wrapped in a lambda so that NoteOrder can skip it while its kept list is current.
  // It captures by reference and must run before this function returns.
  const auto placed = [&] {
    return PlacedNotes(story == nullptr ? AllNotes(document->Model()) : NotesNear(*story, start, end),
                       endnotes, story, start, end);
  };
  // The lists of a span are worked out each time and bypass NoteOrder, which holds one list per
  // kind for the whole document.
  if (story != nullptr) return com::Make<Notes>(document, endnotes, placed());
  return com::Make<Notes>(document, endnotes, document->Notes().Of(document->Model(), endnotes, placed));
}

com::Ptr<com::IDispatch> NewComments(const std::shared_ptr<DocumentState>& document,
                                     const document::Story* story, int32_t start, int32_t end) {
  std::vector<std::pair<MarkPlace, document::Comment*>> placed;
  for (const auto& comment : document->Model().CommentList()) {
    if (comment->content == nullptr) continue;
    MarkPlace place = PlaceOfMark(comment->startHome, comment.get(), document::InlineKind::CommentStart);
    // A comment is placed by its start mark, or by its reference when it has none. That one
    // position decides both its order and whether it belongs to the span: a comment starting at 5
    // is not in [10, 30), however far it extends.
    if (place.position < 0) {
      place = PlaceOfMark(comment->referenceHome, comment.get(), document::InlineKind::CommentReference);
    }
    if (Within(place, story, start, end)) placed.emplace_back(place, comment.get());
  }
  return com::Make<Comments>(document, SortedByPlace(std::move(placed)));
}

}  // namespace standins::word
