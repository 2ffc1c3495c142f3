/*
 * Exposes fields to automation callers as thin objects over the document's own field records. A
 * collection holds a list fixed when it was made and creates a new Field object for each item
 * asked for. A Field stores no positions: each member that needs them measures the marks again, so
 * earlier edits don't mislead it. Whether codes are shown is kept in a set in the document state,
 * keyed by the field record, so separate objects for one field agree.
 */
#include "standins/word/fields/fields.h"

#include <algorithm>

#include "standins/document/model/objects.h"
#include "standins/document/model/story.h"
#include "standins/document/model/story_objects.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/word_table.h"
#include "standins/word/fields/field_code.h"
#include "standins/word/fields/field_places.h"
#include "standins/word/fields/field_update.h"
#include "standins/word/range/range.h"

namespace standins::word {
namespace {

// Turns a missing place into the error a caller sees. The dereference at the end relies on Fail
// not returning.
FieldPlace Required(const document::Field& field) {
  const std::optional<FieldPlace> place = PlaceOf(field);
  if (!place) Fail(kObjectDeleted, "the field was deleted");
  return *place;
}

}  // namespace

Fields::Fields(std::shared_ptr<DocumentState> document, document::Story& story,
               std::vector<document::Field*> fields)
    : DocumentBound(std::move(document)), story_(story), fields_(std::move(fields)) {}

const com::MemberTable& Fields::Members() {
  using M = com::Member<Fields>;
  static const com::MemberTable table(u"Fields", EitherWay({
                                                     M::Get(u"Count", &Fields::Count),
                                                     M::Method(u"Item", com::DISPID_VALUE, &Fields::Item),
                                                     M::Method(u"ToggleShowCodes", &Fields::ToggleShowCodes),
                                                 }));
  return table;
}

// The comma runs State() first and drops its value; the same form is used in the other getters
// that need the call but not the state.
int32_t Fields::Count() { return (State(), static_cast<int32_t>(fields_.size())); }

com::Ptr<com::IDispatch> Fields::Item(int32_t index) {
  State();
  if (index < 1 || index > Count()) NoSuchMember("no such field");
  // Callers count from 1, so item 3 is `fields_[2]`. Asking twice for the same item gives two
  // objects over one field record.
  return com::Make<Field>(Shared(), story_, *fields_[static_cast<size_t>(index - 1)]);
}

void Fields::ToggleShowCodes() {
  auto& shown = State().FieldsShowingCodes();
  // An empty list has no first field for the next line to look at.
  if (fields_.empty()) return;
  // The first field decides for all, so a mixed list ends up uniform: if the first shows its
  // result and the second its code, both show codes afterwards.
  const bool show = shown.count(fields_.front()) == 0;
  for (const document::Field* field : fields_) {
    if (show) {
      shown.insert(field);
    } else {
      shown.erase(field);
    }
  }
}

Field::Field(std::shared_ptr<DocumentState> document, document::Story& story, document::Field& field)
    : DocumentBound(std::move(document)), story_(story), field_(field) {}

const com::MemberTable& Field::Members() {
  using M = com::Member<Field>;
  static const com::MemberTable table(u"Field",
                                      EitherWay({
                                          M::Get(u"Type", &Field::Type),
                                          M::Get(u"Code", &Field::Code),
                                          M::Get(u"Result", &Field::Result),
                                          M::Get(u"Next", &Field::Next),
                                          M::Get(u"Previous", &Field::Previous),
                                          M::Property(u"Locked", &Field::Locked, &Field::SetLocked),
                                          M::Property(u"ShowCodes", &Field::ShowCodes, &Field::SetShowCodes),
                                          M::Method(u"Select", &Field::Select),
                                          M::Method(u"Delete", &Field::Delete),
                                          M::Method(u"Update", &Field::Update),
                                      }));
  return table;
}

// The second position is that of the end mark itself, not the one after it, so callers that select
// or delete the whole field add 1.
std::pair<int32_t, int32_t> Field::Whole() const {
  const FieldPlace place = Required(field_);
  return {place.begin, place.end};
}

int32_t Field::Type() {
  // The type is read from the code's current text each time, so editing the code can change it.
  const FieldPlace place = (State(), Required(field_));
  return FieldTypeOf(story_.Text(place.CodeStart(), place.CodeEnd()));
}

com::Ptr<com::IDispatch> Field::Code() {
  const FieldPlace place = (State(), Required(field_));
  return NewRange(Shared(), story_, place.CodeStart(), place.CodeEnd());
}

com::Ptr<com::IDispatch> Field::Result() {
  const FieldPlace place = (State(), Required(field_));
  // A field without a separator gives an empty range just before its end mark.
  return NewRange(Shared(), story_, place.ResultStart(), place.ResultEnd());
}

com::Ptr<com::IDispatch> Field::Next() {
  // Moves through the order of the whole story, not the collection this object came from, so it
  // can step into a nested field or out of the original span.
  document::Field* next = State().Fields().Beside(story_, field_, 1);
  if (next == nullptr) return nullptr;
  return com::Make<Field>(Shared(), story_, *next);
}

com::Ptr<com::IDispatch> Field::Previous() {
  document::Field* previous = State().Fields().Beside(story_, field_, -1);
  if (previous == nullptr) return nullptr;
  return com::Make<Field>(Shared(), story_, *previous);
}

bool Field::Locked() { return (State(), field_.locked); }

void Field::SetLocked(bool locked) {
  State();
  field_.locked = locked;
}

// The set lists only fields showing codes; absence means the result is shown.
bool Field::ShowCodes() { return State().FieldsShowingCodes().count(&field_) != 0; }

void Field::SetShowCodes(bool show) {
  auto& shown = State().FieldsShowingCodes();
  if (show) {
    shown.insert(&field_);
  } else {
    shown.erase(&field_);
  }
}

void Field::Select() {
  SelectionState& selection = State().Selection();
  const auto [begin, end] = Whole();
  selection.shape = nullptr;
  // A field with marks at 4 and 12 is selected as 4 to 13, which takes in the end mark.
  selection.span.MoveTo(story_, begin, end + 1);
}

bool Field::Update() { return UpdateField(State(), story_, field_); }

void Field::Delete() {
  DocumentState& document = State();
  // Read before anything is removed, since the positions can be found only while the marks stand.
  // A field already deleted fails here, with nothing changed.
  const auto [begin, end] = Whole();
  // The set holds plain pointers, so the entry is taken out along with the field and none is left
  // behind for it.
  document.FieldsShowingCodes().erase(&field_);
  document.Editor().Delete(story_, begin, end + 1);
}

std::vector<document::Field*> FieldsBetween(DocumentState& document, const document::Story& story,
                                            int32_t start, int32_t end) {
  // A span that covers the whole story takes the full cached list, copied on return, with no
  // search by position.
  if (start <= 0 && end >= story.Length()) return document.Fields().Of(story);
  return document.Fields().Between(story, start, end);
}

com::Ptr<com::IDispatch> NewFields(const std::shared_ptr<DocumentState>& document, document::Story& story,
                                   int32_t start, int32_t end) {
  // The list is a snapshot: fields added later don't join it, and a field deleted later stays
  // counted, though its object then fails when its place is needed.
  return com::Make<Fields>(document, story, FieldsBetween(*document, story, start, end));
}

}  // namespace standins::word
