/*
 * Walks from a document's list templates to one template, to its levels, and to the font of a
 * level's labels. Each object holds the shared document and, below the collection, an abstract
 * numbering id rather than a pointer into the model, so the numbering is looked up again when it
 * is needed. A lookup that misses fails as a deleted object. The font at the end of the chain
 * reads and writes the model through a target object defined here.
 */
#include "standins/word/lists/list_templates.h"

#include <iterator>

#include "standins/document/model/document.h"
#include "standins/document/model/numbering.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/word_table.h"
#include "standins/word/document/document_state.h"
#include "standins/word/font/font.h"
#include "standins/word/font/font_target.h"

namespace standins::word {
namespace {

// Finds the numbering by id on each call and fails when the id is gone, which is how an object
// that a caller still holds learns that its template was removed. The reference points into the
// model, so use it at once and do not store it.
document::AbstractNumbering& AbstractAt(document::Document& model, int32_t abstractId) {
  auto& abstracts = model.Lists().abstracts;
  const auto found = abstracts.find(abstractId);
  if (found == abstracts.end()) Fail(kObjectDeleted, "the list template was removed");
  return found->second;
}

/// The character formatting of one level's labels, read and changed in the model.
class LevelFontTarget : public FontTarget {
 public:
  LevelFontTarget(std::shared_ptr<DocumentState> document, int32_t abstractId, int32_t level)
      : document_(std::move(document)), abstractId_(abstractId), level_(level) {}
  // The level counts as a single run, so the font sees one set of properties. The list holds a
  // copy; changes have to go through Apply.
  std::vector<document::CharacterProperties> Runs() override { return {Level().character}; }
  void Apply(const std::function<void(document::CharacterProperties&)>& change) override {
    // The change is made in place on the model's own properties, so the document has to be marked
    // unsaved here as well.
    change(Level().character);
    document_->Model().SetSaved(false);
  }
  /// A level sets only some of its labels' formatting; the rest is undefined.
  bool Sparse() const override { return true; }

 private:
  // The level counts from 0 and indexes the array directly. ListLevels::Item keeps it between 0
  // and kListLevels - 1, and any new caller has to do the same.
  document::NumberingLevel& Level() const {
    return AbstractAt(document_->Model(), abstractId_).levels[static_cast<size_t>(level_)];
  }
  std::shared_ptr<DocumentState> document_;
  int32_t abstractId_;
  int32_t level_;
};

}  // namespace

ListTemplates::ListTemplates(std::shared_ptr<DocumentState> document) : DocumentBound(std::move(document)) {}

const com::MemberTable& ListTemplates::Members() {
  using M = com::Member<ListTemplates>;
  static const com::MemberTable table(u"ListTemplates",
                                      EitherWay({
                                          M::Get(u"Count", &ListTemplates::Count),
                                          M::Method(u"Item", com::DISPID_VALUE, &ListTemplates::Item),
                                      }));
  return table;
}

int32_t ListTemplates::Count() { return static_cast<int32_t>(State().Model().Lists().abstracts.size()); }

com::Ptr<com::IDispatch> ListTemplates::Item(int32_t index) {
  if (index < 1 || index > Count()) NoSuchMember("no such list template");
  const auto& abstracts = Model().Lists().abstracts;
  // The index is a place in the id order, not an id: with ids 0, 3 and 7, Item(2) steps once from
  // the start and gives the template with id 3.
  return com::Make<ListTemplate>(Shared(), std::next(abstracts.begin(), index - 1)->first);
}

ListTemplate::ListTemplate(std::shared_ptr<DocumentState> document, int32_t abstractId)
    : DocumentBound(std::move(document)), abstractId_(abstractId) {}

const com::MemberTable& ListTemplate::Members() {
  using M = com::Member<ListTemplate>;
  static const com::MemberTable table(u"ListTemplate",
                                      EitherWay({M::Get(u"ListLevels", &ListTemplate::ListLevels)}));
  return table;
}

com::Ptr<com::IDispatch> ListTemplate::ListLevels() {
  // Called only for its failure, so that a removed template is reported here and not first by the
  // levels.
  AbstractAt(State().Model(), abstractId_);
  return com::Make<class ListLevels>(Shared(), abstractId_);
}

ListLevels::ListLevels(std::shared_ptr<DocumentState> document, int32_t abstractId)
    : DocumentBound(std::move(document)), abstractId_(abstractId) {}

const com::MemberTable& ListLevels::Members() {
  using M = com::Member<ListLevels>;
  static const com::MemberTable table(u"ListLevels",
                                      EitherWay({
                                          M::Get(u"Count", &ListLevels::Count),
                                          M::Method(u"Item", com::DISPID_VALUE, &ListLevels::Item),
                                      }));
  return table;
}

// The count is fixed; the lookup before the comma is there to fail if the template was removed.
// Item relies on this through its range check.
int32_t ListLevels::Count() { return (AbstractAt(State().Model(), abstractId_), document::kListLevels); }

com::Ptr<com::IDispatch> ListLevels::Item(int32_t index) {
  if (index < 1 || index > Count()) NoSuchMember("no such list level");
  // Callers count levels from 1 and the model from 0, so Item(1) makes level 0 and Item(9) level
  // 8.
  return com::Make<ListLevel>(Shared(), abstractId_, index - 1);
}

ListLevel::ListLevel(std::shared_ptr<DocumentState> document, int32_t abstractId, int32_t level)
    : DocumentBound(std::move(document)), abstractId_(abstractId), level_(level) {}

const com::MemberTable& ListLevel::Members() {
  using M = com::Member<ListLevel>;
  static const com::MemberTable table(u"ListLevel", EitherWay({M::Get(u"Font", &ListLevel::Font)}));
  return table;
}

com::Ptr<com::IDispatch> ListLevel::Font() {
  AbstractAt(State().Model(), abstractId_);
  return NewFont(std::make_shared<LevelFontTarget>(Shared(), abstractId_, level_),
                 com::Ptr<com::IDispatch>(this));
}

com::Ptr<com::IDispatch> NewListTemplates(const std::shared_ptr<DocumentState>& document) {
  return com::Make<ListTemplates>(document);
}

}  // namespace standins::word
