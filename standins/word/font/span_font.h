// The Font of a Range or Selection: the runs of its span, or, for a collapsed selection, the
// formatting the next typed text will take.
#pragma once

#include <memory>

#include "standins/word/font/font_target.h"

namespace standins::document {
class Document;
class Story;
}  // namespace standins::document

namespace standins::word {

class DocumentState;
class Span;
struct SelectionState;

/// The runs of a span; `selection` is given for the window's selection, whose collapsed font
/// is pending for the next TypeText.
class SpanFont : public FontTarget {
 public:
  SpanFont(std::shared_ptr<DocumentState> document, Span& span, SelectionState* selection);

  std::vector<document::CharacterProperties> Runs() override;
  std::shared_ptr<const std::vector<document::CharacterProperties>> SharedRuns() override;
  void Apply(const std::function<void(document::CharacterProperties&)>& change) override;
  void ApplyPaint(const std::function<void(document::CharacterProperties&)>& change) override;

 private:
  /// The resolved runs that the span covers.
  std::shared_ptr<const std::vector<document::CharacterProperties>> CoveredRuns(
      const document::Document& model);
  /// The resolved formatting that text typed at the collapsed span takes.
  document::CharacterProperties TypingFormat();

  std::shared_ptr<DocumentState> document_;
  Span& span_;
  SelectionState* selection_;
};

/// The direct formatting that text typed at `position` takes: that of the character before it
/// in the same paragraph, else that of the character after.
std::shared_ptr<const document::CharacterProperties> TypingFormatAt(const document::Story& story,
                                                                    int32_t position);

}  // namespace standins::word
