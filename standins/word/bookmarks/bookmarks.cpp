/*
 * Presents a document's bookmarks, or those inside one stretch of a story, and the position, range
 * and selection of a single bookmark. The numbered list is rebuilt from the model at each call, so
 * a bookmark's number can change when others come or go or when ShowHidden is switched. A Bookmark
 * object refers to the model's own entry and copies no positions. Its position methods go through
 * Story() first, which raises an error once the bookmark is no longer in the text.
 */
#include "standins/word/bookmarks/bookmarks.h"

#include <algorithm>

#include "platform/com/value_conversion.h"
#include "standins/document/model/document.h"
#include "standins/document/model/objects.h"
#include "standins/document/model/story.h"
#include "standins/document/model/story_objects.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/word_table.h"
#include "standins/word/range/range.h"
#include "standins/word/range/stories.h"

namespace standins::word {
namespace {

// Hidden means that the name starts with an underscore: _Toc1 is hidden, Toc1 and an empty name
// are not.
bool IsHidden(const document::Bookmark& bookmark) {
  return !bookmark.name.empty() && bookmark.name[0] == u'_';
}

// An entry can exist in the model without a place in the text. Both pointers are checked because
// Listed() and Story() go on to use them.
bool IsPlaced(const document::Bookmark& bookmark) {
  return bookmark.startHome != nullptr && bookmark.startHome->GetStory() != nullptr;
}

}  // namespace

// A null story means the whole document, and then `start` and `end` are not used.
Bookmarks::Bookmarks(std::shared_ptr<DocumentState> document, const document::Story* story, int32_t start,
                     int32_t end)
    : DocumentBound(std::move(document)), story_(story), start_(start), end_(end) {}

const com::MemberTable& Bookmarks::Members() {
  using M = com::Member<Bookmarks>;
  static const com::MemberTable table(
      u"Bookmarks", EitherWay({
                        M::Get(u"Count", &Bookmarks::Count),
                        M::Method(u"Item", com::DISPID_VALUE, &Bookmarks::Item),
                        M::Method(u"Exists", &Bookmarks::Exists),
                        M::Property(u"ShowHidden", &Bookmarks::ShowHidden, &Bookmarks::SetShowHidden),
                    }));
  return table;
}

// Count and numbered access both use this list, so the numbers from 1 to Count always fit the same
// filter and order.
std::vector<document::Bookmark*> Bookmarks::Listed() {
  DocumentState& document = State();
  std::vector<document::Bookmark*> listed;
  for (const auto& bookmark : document.Model().Bookmarks()) {
    // The hidden setting lives in the document state, so switching it through one Bookmarks object
    // changes what the others of that document list.
    if (!IsPlaced(*bookmark) || (IsHidden(*bookmark) && !document.showHiddenBookmarks)) continue;
    if (story_ != nullptr) {
      const auto [start, end] = document::BookmarkRange(*bookmark);
      // The bookmark must lie entirely inside the stretch, limits included: for 10 to 20, a
      // bookmark at 10 to 20 is listed and one at 15 to 21 is not.
      if (bookmark->startHome->GetStory() != story_ || start < start_ || end > end_) continue;
    }
    listed.push_back(bookmark.get());
  }
  // Names compare by code unit, so "Zeta" comes before "alpha". Equal names keep the model's
  // order.
  std::stable_sort(listed.begin(), listed.end(),
                   [](const auto* a, const auto* b) { return a->name < b->name; });
  return listed;
}

int32_t Bookmarks::Count() { return static_cast<int32_t>(Listed().size()); }

com::Ptr<com::IDispatch> Bookmarks::Item(const com::Variant& index) {
  if (index.vt == com::VT_BSTR) {
    // A name is looked up in the whole model and not in Listed(), so a hidden bookmark is found by
    // name even while Count leaves it out. Exists works the same way.
    document::Bookmark* found = Model().FindBookmark(com::FromVariant<std::u16string>(index));
    if (found == nullptr || !IsPlaced(*found)) NoSuchMember("no bookmark of that name");
    return com::Make<Bookmark>(Shared(), *found);
  }
  const std::vector<document::Bookmark*> listed = Listed();
  const int32_t number = com::FromVariant<int32_t>(index);
  // Numbers follow the name order from 1: with three listed, 3 gives the last entry, and 0 or 4 is
  // refused.
  if (number < 1 || number > static_cast<int32_t>(listed.size())) NoSuchMember("no such bookmark");
  return com::Make<Bookmark>(Shared(), *listed[static_cast<size_t>(number - 1)]);
}

bool Bookmarks::Exists(const std::u16string& name) {
  const document::Bookmark* found = Model().FindBookmark(name);
  return found != nullptr && IsPlaced(*found);
}

bool Bookmarks::ShowHidden() { return State().showHiddenBookmarks; }

void Bookmarks::SetShowHidden(bool show) { State().showHiddenBookmarks = show; }

Bookmark::Bookmark(std::shared_ptr<DocumentState> document, document::Bookmark& bookmark)
    : DocumentBound(std::move(document)), bookmark_(bookmark) {}

const com::MemberTable& Bookmark::Members() {
  using M = com::Member<Bookmark>;
  static const com::MemberTable table(u"Bookmark", EitherWay({
                                                       M::Get(u"Name", com::DISPID_VALUE, &Bookmark::Name),
                                                       M::Get(u"Start", &Bookmark::Start),
                                                       M::Get(u"End", &Bookmark::End),
                                                       M::Get(u"StoryType", &Bookmark::StoryType),
                                                       M::Get(u"Empty", &Bookmark::Empty),
                                                       M::Get(u"Range", &Bookmark::Range),
                                                       M::Method(u"Select", &Bookmark::Select),
                                                   }));
  return table;
}

// Besides returning the story, this is the check the position methods rely on: it fails with
// kObjectDeleted when the bookmark has lost its place.
document::Story& Bookmark::Story() const {
  Model();
  if (!IsPlaced(bookmark_)) Fail(kObjectDeleted, "the bookmark was deleted");
  return *bookmark_.startHome->GetStory();
}

std::u16string Bookmark::Name() { return (State(), bookmark_.name); }

// The left side of the comma is evaluated for its check alone, so an unplaced bookmark raises the
// error before its range is worked out.
int32_t Bookmark::Start() { return (Story(), document::BookmarkRange(bookmark_).first); }

int32_t Bookmark::End() { return (Story(), document::BookmarkRange(bookmark_).second); }

int32_t Bookmark::StoryType() { return StoryTypeOf(Model(), Story()); }

bool Bookmark::Empty() { return Start() == End(); }

com::Ptr<com::IDispatch> Bookmark::Range() {
  const auto [start, end] = (Story(), document::BookmarkRange(bookmark_));
  return NewRange(Shared(), Story(), start, end);
}

void Bookmark::Select() {
  const auto [start, end] = (Story(), document::BookmarkRange(bookmark_));
  SelectionState& selection = State().Selection();
  // A previously selected shape is dropped, leaving the text span as the selection. Both steps
  // follow the check above, so a deleted bookmark leaves the old selection alone.
  selection.shape = nullptr;
  selection.span.MoveTo(Story(), start, end);
}

}  // namespace standins::word
