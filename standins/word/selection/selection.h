// Selection: the window's one insertion point or selected span.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/com/dispatch_object.h"
#include "standins/word/range/span_object.h"

namespace standins::word {

struct SelectionState;

/// Word's Selection object. Every Selection object of a window shares one state.
class Selection : public com::DispatchObject<Selection>, public SpanObject {
 public:
  explicit Selection(std::shared_ptr<DocumentState> document);
  static const com::MemberTable& Members();

  Span& Target() override;
  FindCriteria& Criteria() override;
  com::Ptr<com::IDispatch> Self() override { return com::Ptr<com::IDispatch>(this); }
  void Moved() override;
  bool IsSelection() const override { return true; }

  /// A copy of the selected span.
  com::Ptr<com::IDispatch> Range();
  /// Types over the selection, with the pending font if one was set; the selection ends after it.
  void TypeText(const std::u16string& text);
  void TypeParagraph();
  int32_t HomeKey(std::optional<int32_t> unit, std::optional<int32_t> extend);
  int32_t EndKey(std::optional<int32_t> unit, std::optional<int32_t> extend);
  int32_t MoveLeft(std::optional<int32_t> unit, std::optional<int32_t> count, std::optional<int32_t> extend);
  int32_t MoveRight(std::optional<int32_t> unit, std::optional<int32_t> count, std::optional<int32_t> extend);
  int32_t MoveDown(std::optional<int32_t> unit, std::optional<int32_t> count, std::optional<int32_t> extend);
  int32_t MoveUp(std::optional<int32_t> unit, std::optional<int32_t> count, std::optional<int32_t> extend);
  com::Ptr<com::IDispatch> GoTo(std::optional<int32_t> what, std::optional<int32_t> which,
                                std::optional<int32_t> count, std::optional<com::Variant> name);
  int32_t Type();
  /// Whether this is the selection of Word's active window.
  bool Active();
  /// The selected shape, or the shapes anchored in the selected text.
  com::Ptr<com::IDispatch> ShapeRange() override;

 private:
  SelectionState& Selected();
  /// Moves the active end by `count` units, collapsed first unless `extend`. Left and right
  /// spend the first unit on collapsing a selected span; up and down (`collapseIsFree`) collapse
  /// it and still move the whole count.
  int32_t Step(int32_t unit, int32_t count, bool extend, bool collapseIsFree = false);
};

/// The Selection object of a document's window.
com::Ptr<com::IDispatch> NewSelection(const std::shared_ptr<DocumentState>& document);

}  // namespace standins::word
