// The members that Range and Selection share: a span of one story's text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/com/dispatch_client.h"
#include "platform/word/constants.h"
#include "platform/word/forward.h"

namespace word {

/// A span of text in one story, as Range and Selection both are.
class TextSpan : public com::Dispatch {
 public:
  using Dispatch::Dispatch;

  int32_t Start() const { return Get<int32_t>(u"Start"); }
  void SetStart(int32_t value) const { Put(u"Start", value); }
  int32_t End() const { return Get<int32_t>(u"End"); }
  void SetEnd(int32_t value) const { Put(u"End", value); }
  /// Sets both ends at once; the end is never before the start.
  void SetRange(int32_t start, int32_t end) const { Call(u"SetRange", start, end); }
  std::u16string Text() const { return Get<std::u16string>(u"Text"); }
  void SetText(std::u16string_view text) const { Put(u"Text", text); }
  WdStoryType StoryType() const { return Get<WdStoryType>(u"StoryType"); }

  void Collapse(WdCollapseDirection direction = WdCollapseDirection::Start) const {
    Call(u"Collapse", direction);
  }
  /// Moves both ends by `count` units, collapsing first; returns the units moved.
  int32_t Move(WdUnits unit = WdUnits::Character, int32_t count = 1) const {
    return Call<int32_t>(u"Move", unit, count);
  }
  int32_t MoveStart(WdUnits unit = WdUnits::Character, int32_t count = 1) const {
    return Call<int32_t>(u"MoveStart", unit, count);
  }
  int32_t MoveEnd(WdUnits unit = WdUnits::Character, int32_t count = 1) const {
    return Call<int32_t>(u"MoveEnd", unit, count);
  }
  void Select() const { Call(u"Select"); }
  /// Whether this span lies inside `other`.
  bool InRange(const TextSpan& other) const { return Call<bool>(u"InRange", other); }
  void InsertBefore(std::u16string_view text) const { Call(u"InsertBefore", text); }
  void InsertAfter(std::u16string_view text) const { Call(u"InsertAfter", text); }
  void InsertParagraphAfter() const { Call(u"InsertParagraphAfter"); }
  void Delete() const { Call(u"Delete"); }

  /// What Word knows about the span from its layout and structure (see WdInformation).
  com::Variant Information(WdInformation kind) const { return Get(u"Information", kind); }
  /// The page (from 1) of the active end.
  int32_t PageNumber() const;
  int32_t LanguageID() const { return Get<int32_t>(u"LanguageID"); }
  void SetLanguageID(int32_t value) const { Put(u"LanguageID", value); }
  WdTextOrientation Orientation() const { return Get<WdTextOrientation>(u"Orientation"); }
  /// The style: a name, or a Style object, as Word gives it.
  com::Variant StyleValue() const { return Get(u"Style"); }
  void SetStyle(std::u16string_view name) const { Put(u"Style", name); }
  WdColorIndex HighlightColorIndex() const { return Get<WdColorIndex>(u"HighlightColorIndex"); }

  word::Range Duplicate() const;
  word::Font Font() const;
  void SetFont(const word::Font& font) const;
  word::Find Find() const;
  word::Paragraphs Paragraphs() const;
  word::Characters Characters() const;
  word::ParagraphFormat ParagraphFormat() const;
  word::ListFormat ListFormat() const;
  word::Sections Sections() const;
  word::Fields Fields() const;
  word::Hyperlinks Hyperlinks() const;
  word::Tables Tables() const;
  word::Cells Cells() const;
  word::Rows Rows() const;
  word::Columns Columns() const;
  word::InlineShapes InlineShapes() const;
  /// The equations the span reaches.
  word::OMaths OMaths() const;
  /// The document the span belongs to.
  word::Document Parent() const;
  word::ShapeRange ShapeRange() const;
  word::Comments Comments() const;
  word::Frames Frames() const;
  word::PageSetup PageSetup() const;
  word::Shading Shading() const;
  word::Bookmarks Bookmarks() const;
  word::Document Document() const;
};

}  // namespace word
