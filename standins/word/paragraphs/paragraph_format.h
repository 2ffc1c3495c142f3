// ParagraphFormat: paragraph formatting of a span, a style or the criteria of a search.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/com/dispatch_object.h"
#include "standins/document/model/paragraph_properties.h"

namespace standins::document {
class Paragraph;
class Story;
}  // namespace standins::document

namespace standins::word {

class DocumentState;

/// Word's paragraph values of resolved properties; lengths in points.
struct ParagraphFigures {
  int32_t alignment = 0;
  int32_t readingOrder = 1;
  int32_t outlineLevel = 10;
  double leftIndent = 0, rightIndent = 0, firstLineIndent = 0, characterUnitFirstLineIndent = 0;
  double spaceBefore = 0, spaceAfter = 0;
  /// Whether Word chooses the space before / after itself (true is -1).
  int32_t spaceBeforeAuto = 0, spaceAfterAuto = 0;
};

/// The figures of properties as they apply to a paragraph.
ParagraphFigures FiguresOf(const document::ParagraphProperties& resolved);
/// The figures of a paragraph of the document.
ParagraphFigures ParagraphValues(DocumentState& document, const document::Paragraph& paragraph);

/// The paragraph formatting behind a ParagraphFormat object.
class ParagraphFormatTarget {
 public:
  virtual ~ParagraphFormatTarget() = default;
  /// The formatting of each paragraph covered, as it applies; for criteria, what is set.
  virtual std::vector<document::ParagraphProperties> Resolved() = 0;
  virtual void Apply(const std::function<void(document::ParagraphProperties&)>& change) = 0;
  /// Whether what is not set is unknown (criteria) rather than the default.
  virtual bool Sparse() const { return false; }
};

/// The paragraphs that [start, end) of a story touches.
class ParagraphSpanFormat : public ParagraphFormatTarget {
 public:
  ParagraphSpanFormat(std::shared_ptr<DocumentState> document, document::Story& story, int32_t start,
                      int32_t end);
  std::vector<document::ParagraphProperties> Resolved() override;
  void Apply(const std::function<void(document::ParagraphProperties&)>& change) override;

 private:
  std::vector<document::Paragraph*> Covered() const;

  std::shared_ptr<DocumentState> document_;
  document::Story& story_;
  int32_t start_, end_;
};

/// Formatting of its own: a search's criteria, or a style's own properties.
class HeldParagraphFormat : public ParagraphFormatTarget {
 public:
  explicit HeldParagraphFormat(bool sparse) : sparse_(sparse) {}
  std::vector<document::ParagraphProperties> Resolved() override { return {properties}; }
  void Apply(const std::function<void(document::ParagraphProperties&)>& change) override {
    change(properties);
  }
  bool Sparse() const override { return sparse_; }
  document::ParagraphProperties properties;

 private:
  bool sparse_;
};

/// Word's ParagraphFormat. Reads are the common value (kUndefined when the paragraphs differ).
class ParagraphFormat : public com::DispatchObject<ParagraphFormat> {
 public:
  ParagraphFormat(std::shared_ptr<ParagraphFormatTarget> target, com::Ptr<com::IDispatch> owner);
  static const com::MemberTable& Members();

  int32_t OutlineLevel();
  void SetOutlineLevel(int32_t level);
  int32_t Alignment();
  void SetAlignment(int32_t alignment);
  /// Accepted and left without effect: the layout puts no extra space between East Asian and
  /// Latin text in any case.
  void SetAddSpaceBetweenFarEastAndAlpha(int32_t value) { (void)value; }
  int32_t ReadingOrder();
  double LeftIndent();
  double RightIndent();
  double FirstLineIndent();
  void SetFirstLineIndent(double points);
  double CharacterUnitFirstLineIndent();
  void SetCharacterUnitFirstLineIndent(double characters);
  double SpaceBefore();
  double SpaceAfter();
  int32_t SpaceBeforeAuto();
  int32_t SpaceAfterAuto();

 private:
  template <typename T>
  T Common(T ParagraphFigures::*figure);

  std::shared_ptr<ParagraphFormatTarget> target_;
  com::Ptr<com::IDispatch> owner_;
};

com::Ptr<com::IDispatch> NewParagraphFormat(std::shared_ptr<ParagraphFormatTarget> target,
                                            com::Ptr<com::IDispatch> owner);

}  // namespace standins::word
