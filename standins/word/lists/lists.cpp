/*
 * Reports how paragraphs are numbered and groups numbered paragraphs into lists. One helper
 * decides whether a paragraph is in a list and at which level; the format object, the document's
 * lists and the list paragraphs of a span are built on its answer. The collections gather
 * paragraph pointers when they are created and serve items from that stored order, so later
 * numbering changes do not alter a collection already handed out. Label text comes from the
 * document's label cache instead.
 */
#include "standins/word/lists/lists.h"

#include <map>

#include "platform/word/constants.h"
#include "standins/document/model/document.h"
#include "standins/document/model/list_labels.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/resolve.h"
#include "standins/document/model/story.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/word_table.h"
#include "standins/word/paragraphs/paragraphs.h"
#include "standins/word/range/range.h"

namespace standins::word {
namespace {

using ::word::WdListType;

/// The list instance and level of a paragraph, styles and all; none outside lists.
std::optional<std::pair<int32_t, int32_t>> ListOf(const document::Document& model,
                                                  const document::Paragraph& paragraph) {
  // Resolving first brings in numbering that a style sets, so a paragraph without numbering of its
  // own can still be in a list.
  const document::ParagraphProperties resolved = document::ResolvedParagraphProperties(model, paragraph);
  // Instance 0 means no numbering, which lets a paragraph switch off what its style would give it.
  if (!resolved.numbering || !resolved.numbering->numId || *resolved.numbering->numId == 0)
    return std::nullopt;
  // An instance or level that the document does not define counts as no list. Callers may
  // therefore dereference Level() for the pair returned here. A missing level is read as level 0.
  if (model.Lists().Level(*resolved.numbering->numId, resolved.numbering->level.value_or(0)) == nullptr) {
    return std::nullopt;
  }
  return std::pair(*resolved.numbering->numId, resolved.numbering->level.value_or(0));
}

// Tells an outline from a simple list by whether a deeper level's label repeats the first level's
// number. The search starts at index 1 because the first level's own text normally holds %1: a
// second level of "%1.%2" gives true, one of "%2." does not.
bool UsesSeveralLevels(const document::AbstractNumbering& abstract) {
  for (size_t i = 1; i < abstract.levels.size(); ++i) {
    if (abstract.levels[i].text.find(u"%1") != std::u16string::npos) return true;
  }
  return false;
}

}  // namespace

ListFormat::ListFormat(std::shared_ptr<DocumentState> document, document::Paragraph& paragraph)
    : DocumentBound(std::move(document)), paragraph_(paragraph) {}

const com::MemberTable& ListFormat::Members() {
  using M = com::Member<ListFormat>;
  static const com::MemberTable table(u"ListFormat",
                                      EitherWay({
                                          M::Get(u"ListType", &ListFormat::ListType),
                                          M::Get(u"ListString", &ListFormat::ListString),
                                          M::Get(u"ListLevelNumber", &ListFormat::ListLevelNumber),
                                      }));
  return table;
}

int32_t ListFormat::ListType() {
  const document::Document& model = Model();
  const auto list = ListOf(model, paragraph_);
  if (!list) return static_cast<int32_t>(WdListType::NoNumbering);
  // ListOf has already found this level, so the pointer is not null.
  const document::NumberingLevel& level = *model.Lists().Level(list->first, list->second);
  // The order of the tests matters: a picture bullet is asked for before the format, since a level
  // whose format is "bullet" would otherwise be reported as a plain bullet.
  if (model.Lists().PictureBulletOf(level) != nullptr) return static_cast<int32_t>(WdListType::PictureBullet);
  if (level.format == "bullet") return static_cast<int32_t>(WdListType::Bullet);
  if (level.format == "none") return static_cast<int32_t>(WdListType::ListNumOnly);
  const document::AbstractNumbering* abstract = model.Lists().AbstractOf(list->first);
  const bool outline = abstract != nullptr && UsesSeveralLevels(*abstract);
  return static_cast<int32_t>(outline ? WdListType::Outline : WdListType::Simple);
}

std::u16string ListFormat::ListString() {
  const document::Document& model = Model();
  // The labels are counted for the whole story, as a number depends on the paragraphs before it.
  // The paragraph must belong to a story, because the story pointer is dereferenced.
  return State().ListLabels().Of(model, *paragraph_.GetStory()).LabelOf(paragraph_);
}

int32_t ListFormat::ListLevelNumber() {
  const auto list = ListOf(Model(), paragraph_);
  // The model's level 0 is reported as 1. A paragraph outside lists also gives 1, so only ListType
  // tells the two apart.
  return list ? list->second + 1 : 1;
}

Lists::Lists(std::shared_ptr<DocumentState> document, std::vector<std::vector<document::Paragraph*>> lists)
    : DocumentBound(std::move(document)), lists_(std::move(lists)) {}

const com::MemberTable& Lists::Members() {
  using M = com::Member<Lists>;
  static const com::MemberTable table(u"Lists", EitherWay({
                                                    M::Get(u"Count", &Lists::Count),
                                                    M::Method(u"Item", com::DISPID_VALUE, &Lists::Item),
                                                }));
  return table;
}

int32_t Lists::Count() { return (State(), static_cast<int32_t>(lists_.size())); }

com::Ptr<com::IDispatch> Lists::Item(int32_t index) {
  if (index < 1 || index > Count()) NoSuchMember("no such list");
  return com::Make<List>(Shared(), lists_[static_cast<size_t>(index - 1)]);
}

List::List(std::shared_ptr<DocumentState> document, std::vector<document::Paragraph*> paragraphs)
    : DocumentBound(std::move(document)), paragraphs_(std::move(paragraphs)) {}

const com::MemberTable& List::Members() {
  using M = com::Member<List>;
  static const com::MemberTable table(u"List", EitherWay({
                                                   M::Get(u"ListParagraphs", &List::ListParagraphs),
                                                   M::Get(u"Range", &List::Range),
                                               }));
  return table;
}

com::Ptr<com::IDispatch> List::ListParagraphs() {
  return (State(), com::Make<ParagraphList>(Shared(), paragraphs_));
}

com::Ptr<com::IDispatch> List::Range() {
  State();
  // front() and back() need at least one paragraph. NewLists keeps to this by adding a paragraph
  // straight after it opens a list.
  document::Story& story = *paragraphs_.front()->GetStory();
  const document::Paragraph& last = *paragraphs_.back();
  // The range runs unbroken from the start of the first paragraph to the end of the last, so it
  // also covers paragraphs between them that are not in the list.
  return NewRange(Shared(), story, story.StartOf(*paragraphs_.front()), story.StartOf(last) + last.Length());
}

ParagraphList::ParagraphList(std::shared_ptr<DocumentState> document,
                             std::vector<document::Paragraph*> paragraphs)
    : DocumentBound(std::move(document)), paragraphs_(std::move(paragraphs)) {}

const com::MemberTable& ParagraphList::Members() {
  using M = com::Member<ParagraphList>;
  static const com::MemberTable table(u"Paragraphs",
                                      EitherWay({
                                          M::Get(u"Count", &ParagraphList::Count),
                                          M::Get(u"First", &ParagraphList::First),
                                          M::Get(u"Last", &ParagraphList::Last),
                                          M::Method(u"Item", com::DISPID_VALUE, &ParagraphList::Item),
                                      }));
  return table;
}

int32_t ParagraphList::Count() { return (State(), static_cast<int32_t>(paragraphs_.size())); }

// An empty collection gives a null object here, whereas Item(1) on it fails.
com::Ptr<com::IDispatch> ParagraphList::First() { return Count() > 0 ? Item(1) : nullptr; }

com::Ptr<com::IDispatch> ParagraphList::Last() { return Count() > 0 ? Item(Count()) : nullptr; }

com::Ptr<com::IDispatch> ParagraphList::Item(int32_t index) {
  if (index < 1 || index > Count()) NoSuchMember("no such paragraph");
  return NewParagraph(Shared(), paragraphs_[static_cast<size_t>(index - 1)]);
}

com::Ptr<com::IDispatch> NewLists(const std::shared_ptr<DocumentState>& document) {
  const document::Document& model = document->Model();
  const document::Story& story = model.Main();
  // Maps an instance id to its index in the lists, which keeps the lists in order of first
  // appearance rather than of id.
  std::map<int32_t, size_t> places;
  std::vector<std::vector<document::Paragraph*>> lists;
  for (int32_t i = 0; i < story.ParagraphCount(); ++i) {
    document::Paragraph* paragraph = story.ParagraphAt(i);
    const auto list = ListOf(model, *paragraph);
    if (!list) continue;
    // emplace leaves an existing entry alone, so the size offered as an index counts only for a
    // new id. Paragraphs with ids 5, 2, 5 give 5 index 0 and 2 index 1; the third paragraph then
    // joins index 0, making lists of two and one paragraphs.
    const auto [place, added] = places.emplace(list->first, lists.size());
    if (added) lists.emplace_back();
    lists[place->second].push_back(paragraph);
  }
  return com::Make<Lists>(document, std::move(lists));
}

com::Ptr<com::IDispatch> NewListParagraphs(const std::shared_ptr<DocumentState>& document,
                                           document::Story& story, int32_t start, int32_t end) {
  const document::Document& model = document->Model();
  std::vector<document::Paragraph*> paragraphs;
  // The walk starts at the paragraph that holds the start position, so one that the span enters
  // midway is included.
  for (document::Paragraph* paragraph = story.Locate(start).paragraph; paragraph != nullptr;
       paragraph = story.Next(*paragraph)) {
    // The limit is at least start + 1, so an empty span still yields its own paragraph. With start
    // and end both 10 the limit is 11: the paragraph around 10 is looked at, and one starting at
    // 11 ends the walk.
    if (story.StartOf(*paragraph) >= std::max(end, start + 1)) break;
    if (ListOf(model, *paragraph)) paragraphs.push_back(paragraph);
  }
  return com::Make<ParagraphList>(document, std::move(paragraphs));
}

}  // namespace standins::word
