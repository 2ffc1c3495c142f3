// OMaths and OMath: the equations of a span, each over the text it reads as.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/com/dispatch_object.h"
#include "standins/word/core/document_bound.h"

namespace standins::document {
class Story;
}

namespace standins::word {

/// Where one equation stands in its story: [start, end).
using EquationPlace = std::pair<int32_t, int32_t>;

/// Some equations, in story order.
class OMaths : public com::DispatchObject<OMaths>, public DocumentBound {
 public:
  OMaths(std::shared_ptr<DocumentState> document, document::Story& story, std::vector<EquationPlace> places);
  static const com::MemberTable& Members();
  int32_t Count();
  com::Ptr<com::IDispatch> Item(int32_t index);

 private:
  document::Story& story_;
  std::vector<EquationPlace> places_;
};

/// One equation.
class OMath : public com::DispatchObject<OMath>, public DocumentBound {
 public:
  OMath(std::shared_ptr<DocumentState> document, document::Story& story, EquationPlace place);
  static const com::MemberTable& Members();
  com::Ptr<com::IDispatch> Range();
  /// 0 (wdOMathDisplay) for an equation on a line of its own (m:oMathPara), else 1 (wdOMathInline).
  int32_t Type();

 private:
  document::Story& story_;
  EquationPlace place_;
};

/// The equations that [start, end) of a story reaches; a collapsed span reaches the equation
/// it stands in.
com::Ptr<com::IDispatch> NewOMaths(const std::shared_ptr<DocumentState>& document, document::Story& story,
                                   int32_t start, int32_t end);

}  // namespace standins::word
