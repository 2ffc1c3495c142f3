/*
 * Builds the list of the main story's TOC fields and serves it to COM callers, one object per
 * field. NewTablesOfContents picks the fields by parsing their codes, TablesOfContents keeps the
 * pointers, and Item wraps one in a TableOfContents. That object stores no positions: its members
 * ask for the field's place again on each call through Required, so they follow edits and fail
 * once the field has no place.
 */
#include "standins/word/fields/tables_of_contents.h"

#include "platform/word/constants.h"
#include "standins/document/model/document.h"
#include "standins/document/model/story.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/word_table.h"
#include "standins/word/fields/field_code.h"
#include "standins/word/fields/field_places.h"
#include "standins/word/fields/field_update.h"
#include "standins/word/range/range.h"

namespace standins::word {
namespace {

// The dereference after the check relies on Fail not returning. The place is returned by value and
// describes the field at this moment, so look it up again after an edit.
FieldPlace Required(const document::Field& field) {
  const std::optional<FieldPlace> place = PlaceOf(field);
  if (!place) Fail(kObjectDeleted, "the table of contents was deleted");
  return *place;
}

std::u16string CodeOf(const document::Story& story, const document::Field& field) {
  const FieldPlace place = Required(field);
  return story.Text(place.CodeStart(), place.CodeEnd());
}

bool IsPageReference(const document::Story& story, const document::Field& field) {
  return FieldTypeOf(CodeOf(story, field)) == static_cast<int32_t>(::word::WdFieldType::PageRef);
}

}  // namespace

TablesOfContents::TablesOfContents(std::shared_ptr<DocumentState> document,
                                   std::vector<document::Field*> fields)
    : DocumentBound(std::move(document)), fields_(std::move(fields)) {}

const com::MemberTable& TablesOfContents::Members() {
  using M = com::Member<TablesOfContents>;
  // Built on the first call and shared by all objects of the class. DISPID_VALUE makes Item the
  // default member, so a caller can index the collection directly.
  static const com::MemberTable table(u"TablesOfContents",
                                      EitherWay({
                                          M::Get(u"Count", &TablesOfContents::Count),
                                          M::Method(u"Item", com::DISPID_VALUE, &TablesOfContents::Item),
                                      }));
  return table;
}

// State() runs first for its effect alone, its value being dropped. The size is that of the list
// taken at construction, so a table inserted later is not counted.
int32_t TablesOfContents::Count() { return (State(), static_cast<int32_t>(fields_.size())); }

com::Ptr<com::IDispatch> TablesOfContents::Item(int32_t index) {
  // Indexes are 1-based: with three tables 1 to 3 map to elements 0 to 2, while 0 and 4 end in
  // NoSuchMember.
  if (index < 1 || index > Count()) NoSuchMember("no such table of contents");
  return com::Make<TableOfContents>(Shared(), *fields_[static_cast<size_t>(index - 1)]);
}

TableOfContents::TableOfContents(std::shared_ptr<DocumentState> document, document::Field& field)
    : DocumentBound(std::move(document)), field_(field) {}

const com::MemberTable& TableOfContents::Members() {
  using M = com::Member<TableOfContents>;
  static const com::MemberTable table(
      u"TableOfContents", EitherWay({
                              M::Get(u"UseHyperlinks", &TableOfContents::UseHyperlinks),
                              M::Get(u"Range", &TableOfContents::Range),
                              M::Method(u"UpdatePageNumbers", &TableOfContents::UpdatePageNumbers),
                          }));
  return table;
}

bool TableOfContents::UseHyperlinks() {
  const std::u16string code = CodeOf(Model().Main(), field_);
  return code.find(u"\\h") != std::u16string::npos || code.find(u"\\H") != std::u16string::npos;
}

com::Ptr<com::IDispatch> TableOfContents::Range() {
  const FieldPlace place = (State(), Required(field_));
  return NewRange(Shared(), Model().Main(), place.ResultStart(), place.ResultEnd());
}

void TableOfContents::UpdatePageNumbers() {
  DocumentState& document = State();
  document::Story& main = Model().Main();
  const FieldPlace place = Required(field_);
  // The table's own field is left out, and so are nested fields other than PAGEREF.
  // IsPageReference looks up each entry's place anew, so an update that changes the length of one
  // page number does not leave the next entry with an old position.
  for (document::Field* entry : document.Fields().Between(main, place.ResultStart(), place.ResultEnd())) {
    if (entry != &field_ && IsPageReference(main, *entry)) UpdateField(document, main, *entry);
  }
}

com::Ptr<com::IDispatch> NewTablesOfContents(const std::shared_ptr<DocumentState>& document) {
  const document::Story& main = document->Model().Main();
  std::vector<document::Field*> fields;
  for (document::Field* field : document->Fields().Of(main)) {
    if (FieldTypeOf(CodeOf(main, *field)) == static_cast<int32_t>(::word::WdFieldType::Toc))
      fields.push_back(field);
  }
  return com::Make<TablesOfContents>(document, std::move(fields));
}

}  // namespace standins::word
