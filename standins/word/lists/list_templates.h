// ListTemplates, ListTemplate, ListLevels and ListLevel: the document's abstract numberings and
// their levels, with the font each level gives its labels.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/com/dispatch_object.h"
#include "standins/word/core/document_bound.h"

namespace standins::word {

/// The list templates of a document: its abstract numberings in id order.
class ListTemplates : public com::DispatchObject<ListTemplates>, public DocumentBound {
 public:
  explicit ListTemplates(std::shared_ptr<DocumentState> document);
  static const com::MemberTable& Members();
  int32_t Count();
  com::Ptr<com::IDispatch> Item(int32_t index);
};

/// One abstract numbering.
class ListTemplate : public com::DispatchObject<ListTemplate>, public DocumentBound {
 public:
  ListTemplate(std::shared_ptr<DocumentState> document, int32_t abstractId);
  static const com::MemberTable& Members();
  com::Ptr<com::IDispatch> ListLevels();

 private:
  int32_t abstractId_;
};

/// The nine levels of an abstract numbering.
class ListLevels : public com::DispatchObject<ListLevels>, public DocumentBound {
 public:
  ListLevels(std::shared_ptr<DocumentState> document, int32_t abstractId);
  static const com::MemberTable& Members();
  int32_t Count();
  com::Ptr<com::IDispatch> Item(int32_t index);

 private:
  int32_t abstractId_;
};

/// One level; its Font is the formatting of its labels: what the level does not set reads as
/// Word's undefined value, and Reset clears it all.
class ListLevel : public com::DispatchObject<ListLevel>, public DocumentBound {
 public:
  ListLevel(std::shared_ptr<DocumentState> document, int32_t abstractId, int32_t level);
  static const com::MemberTable& Members();
  com::Ptr<com::IDispatch> Font();

 private:
  int32_t abstractId_;
  int32_t level_;
};

/// The document's list templates.
com::Ptr<com::IDispatch> NewListTemplates(const std::shared_ptr<DocumentState>& document);

}  // namespace standins::word
