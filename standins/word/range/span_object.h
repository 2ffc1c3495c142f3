// The members that Range and Selection share, over the span each one reads and moves.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/com/dispatch.h"
#include "platform/com/ptr.h"
#include "platform/com/variant.h"
#include "standins/document/model/character_properties.h"
#include "standins/word/core/document_bound.h"
#include "standins/word/range/span.h"

namespace standins::word {

struct FindCriteria;

/// Types text through the editor; a place that takes no text (a row's end) fails the call.
void InsertText(DocumentState& document, document::Story& story, int32_t position, const std::u16string& text,
                std::shared_ptr<const document::CharacterProperties> format);

/// What Range and Selection share. Positions are UTF-16 units of the span's story.
class SpanObject : public DocumentBound {
 public:
  using DocumentBound::DocumentBound;
  virtual ~SpanObject() = default;

  /// The span the members read and move.
  virtual Span& Target() = 0;
  /// The criteria of `.Find`, kept across reads of it.
  virtual FindCriteria& Criteria() = 0;
  /// The object itself, as the owner of the objects it hands out.
  virtual com::Ptr<com::IDispatch> Self() = 0;
  /// Called after a member moved the span (a Selection drops its selected shape).
  virtual void Moved() {}
  /// Whether this is the window's selection (its active end and collapsed text differ).
  virtual bool IsSelection() const { return false; }

  int32_t Start();
  void SetStart(int32_t value);
  int32_t End();
  void SetEnd(int32_t value);
  void SetRange(int32_t start, int32_t end);
  std::u16string Text();
  void SetText(const std::u16string& text);
  int32_t StoryType();
  void Collapse(std::optional<int32_t> direction);
  int32_t Move(std::optional<int32_t> unit, std::optional<int32_t> count);
  int32_t MoveStart(std::optional<int32_t> unit, std::optional<int32_t> count);
  int32_t MoveEnd(std::optional<int32_t> unit, std::optional<int32_t> count);
  void Select();
  bool InRange(com::Ptr<com::IDispatch> other);
  /// Whether the span lies in the story of `other`.
  bool InStory(com::Ptr<com::IDispatch> other);
  bool IsEqual(com::Ptr<com::IDispatch> other);
  void InsertBefore(const std::u16string& text);
  void InsertAfter(const std::u16string& text);
  void InsertParagraphAfter();
  void Delete(std::optional<int32_t> unit, std::optional<int32_t> count);
  com::Variant Information(int32_t kind);
  int32_t LanguageID();
  void SetLanguageID(int32_t language);
  int32_t Orientation();
  com::Variant Style();
  com::Ptr<com::IDispatch> Words();
  void SetStyle(const com::Variant& style);
  int32_t HighlightColorIndex();

  com::Ptr<com::IDispatch> Duplicate();
  com::Ptr<com::IDispatch> Font();
  void SetFont(com::Ptr<com::IDispatch> font);
  com::Ptr<com::IDispatch> Find();
  com::Ptr<com::IDispatch> Revisions();
  com::Ptr<com::IDispatch> TextRetrievalMode();
  com::Ptr<com::IDispatch> Paragraphs();
  com::Ptr<com::IDispatch> Characters();
  com::Ptr<com::IDispatch> ParagraphFormat();
  com::Ptr<com::IDispatch> ListFormat();
  com::Ptr<com::IDispatch> ListParagraphs();
  com::Ptr<com::IDispatch> Sections();
  com::Ptr<com::IDispatch> Fields();
  com::Ptr<com::IDispatch> Hyperlinks();
  com::Ptr<com::IDispatch> Bookmarks();
  com::Ptr<com::IDispatch> Footnotes();
  com::Ptr<com::IDispatch> Endnotes();
  com::Ptr<com::IDispatch> Comments();
  com::Ptr<com::IDispatch> Tables();
  com::Ptr<com::IDispatch> Cells();
  com::Ptr<com::IDispatch> Rows();
  com::Ptr<com::IDispatch> Columns();
  com::Ptr<com::IDispatch> InlineShapes();
  com::Ptr<com::IDispatch> OMaths();
  /// The document the span belongs to.
  com::Ptr<com::IDispatch> Parent();
  virtual com::Ptr<com::IDispatch> ShapeRange();
  com::Ptr<com::IDispatch> Frames();
  com::Ptr<com::IDispatch> PageSetup();
  com::Ptr<com::IDispatch> Shading();
  com::Ptr<com::IDispatch> Document();

 protected:
  /// Types `text` at `position` with the formatting of the text before it; returns its length.
  int32_t TypeAt(int32_t position, const std::u16string& text);
};

}  // namespace standins::word
