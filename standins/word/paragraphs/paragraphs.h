// Paragraphs and Paragraph: the paragraphs of a span, reached by index or one after another.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/com/dispatch_object.h"
#include "standins/document/model/anchor.h"
#include "standins/word/core/document_bound.h"

namespace standins::document {
class Paragraph;
class Story;
}  // namespace standins::document

namespace standins::word {

/// The paragraphs of a story from index `first` to `last` (0-based, both included).
class Paragraphs : public com::DispatchObject<Paragraphs>, public DocumentBound {
 public:
  Paragraphs(std::shared_ptr<DocumentState> document, document::Story& story, int32_t first, int32_t last);
  static const com::MemberTable& Members();

  int32_t Count();
  com::Ptr<com::IDispatch> First();
  com::Ptr<com::IDispatch> Last();
  /// Item `index` from 1, found in logarithmic time.
  com::Ptr<com::IDispatch> Item(int32_t index);
  /// The reading order that all the paragraphs share; kUndefined when they differ.
  int32_t ReadingOrder();

 private:
  document::Story& story_;
  int32_t first_, last_;
};

/// One paragraph, held by an anchor at its start so that it follows edits.
class Paragraph : public com::DispatchObject<Paragraph>, public DocumentBound {
 public:
  Paragraph(std::shared_ptr<DocumentState> document, document::Paragraph& paragraph);
  static const com::MemberTable& Members();

  /// The paragraph of the model; throws when it is gone.
  document::Paragraph& Model() const;
  com::Ptr<com::IDispatch> Self() { return com::Ptr<com::IDispatch>(this); }

  com::Ptr<com::IDispatch> Range();
  com::Ptr<com::IDispatch> Next(std::optional<int32_t> count);
  com::Ptr<com::IDispatch> Previous(std::optional<int32_t> count);
  std::u16string ID();
  void SetID(const std::u16string& id);
  com::Ptr<com::IDispatch> Format();
  com::Variant Style();
  void SetStyle(const com::Variant& style);
  com::Ptr<com::IDispatch> DropCap();
  com::Ptr<com::IDispatch> Borders();
  com::Ptr<com::IDispatch> Shading();
  int32_t Alignment();
  int32_t ReadingOrder();
  int32_t OutlineLevel();
  double LeftIndent();
  double RightIndent();
  double FirstLineIndent();
  double SpaceBefore();
  double SpaceAfter();

 private:
  document::Story& story_;
  document::Anchor start_;
};

/// A new Paragraph object, or null for no paragraph.
com::Ptr<com::IDispatch> NewParagraph(const std::shared_ptr<DocumentState>& document,
                                      document::Paragraph* paragraph);
/// The paragraphs of [start, end) of `story`: those that hold any of it, or the one at `start`.
com::Ptr<com::IDispatch> NewParagraphs(const std::shared_ptr<DocumentState>& document, document::Story& story,
                                       int32_t start, int32_t end);

}  // namespace standins::word
