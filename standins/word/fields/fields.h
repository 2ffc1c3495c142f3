// Fields and Field: the fields of a span in document order, nested ones included.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/com/dispatch_object.h"
#include "standins/word/core/document_bound.h"

namespace standins::document {
class Field;
class Story;
}  // namespace standins::document

namespace standins::word {

/// Some fields of one story, in document order.
class Fields : public com::DispatchObject<Fields>, public DocumentBound {
 public:
  Fields(std::shared_ptr<DocumentState> document, document::Story& story,
         std::vector<document::Field*> fields);
  static const com::MemberTable& Members();

  int32_t Count();
  /// Field `index`, from 1.
  com::Ptr<com::IDispatch> Item(int32_t index);
  /// Shows the codes of these fields if the first shows its result, else their results.
  void ToggleShowCodes();

 private:
  document::Story& story_;
  std::vector<document::Field*> fields_;
};

/// One field.
class Field : public com::DispatchObject<Field>, public DocumentBound {
 public:
  Field(std::shared_ptr<DocumentState> document, document::Story& story, document::Field& field);
  static const com::MemberTable& Members();

  int32_t Type();
  com::Ptr<com::IDispatch> Code();
  com::Ptr<com::IDispatch> Result();
  com::Ptr<com::IDispatch> Next();
  com::Ptr<com::IDispatch> Previous();
  bool Locked();
  void SetLocked(bool locked);
  bool ShowCodes();
  void SetShowCodes(bool show);
  void Select();
  void Delete();
  /// Works the result out again; false when it was not (see UpdateField).
  bool Update();

 private:
  /// [begin, end] of the field, its marks included; fails once it was deleted.
  std::pair<int32_t, int32_t> Whole() const;

  document::Story& story_;
  document::Field& field_;
};

/// The fields of [start, end) of `story`: those that overlap it.
std::vector<document::Field*> FieldsBetween(DocumentState& document, const document::Story& story,
                                            int32_t start, int32_t end);
com::Ptr<com::IDispatch> NewFields(const std::shared_ptr<DocumentState>& document, document::Story& story,
                                   int32_t start, int32_t end);

}  // namespace standins::word
