// Paragraphs, Paragraph and ParagraphFormat: the paragraphs of a span and their formatting.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/dispatch_client.h"
#include "platform/word/constants.h"
#include "platform/word/forward.h"

namespace word {

/// The paragraphs that a span touches, in order; Item counts from 1.
class Paragraphs : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::Paragraph First() const;
  word::Paragraph Last() const;
  word::Paragraph Item(int32_t index) const;
};

/// One paragraph. Its ID is writable and survives typing.
class Paragraph : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  word::Range Range() const;
  /// The paragraph after this one, or null at the end of the story.
  word::Paragraph Next() const;
  word::Paragraph Previous() const;
  std::u16string ID() const { return Get<std::u16string>(u"ID"); }
  void SetID(std::u16string_view id) const { Put(u"ID", id); }
  word::ParagraphFormat Format() const;
  word::DropCap DropCap() const;
  word::Borders Borders() const;
  com::Variant StyleValue() const { return Get(u"Style"); }
  WdParagraphAlignment Alignment() const { return Get<WdParagraphAlignment>(u"Alignment"); }
  WdReadingOrder ReadingOrder() const { return Get<WdReadingOrder>(u"ReadingOrder"); }
  WdOutlineLevel OutlineLevel() const { return Get<WdOutlineLevel>(u"OutlineLevel"); }
  double LeftIndent() const { return Get<double>(u"LeftIndent"); }
  double RightIndent() const { return Get<double>(u"RightIndent"); }
  double FirstLineIndent() const { return Get<double>(u"FirstLineIndent"); }
  double SpaceBefore() const { return Get<double>(u"SpaceBefore"); }
  double SpaceAfter() const { return Get<double>(u"SpaceAfter"); }
};

/// Paragraph formatting of a span, a style or a Find's criteria. Lengths are in points.
class ParagraphFormat : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  WdOutlineLevel OutlineLevel() const { return Get<WdOutlineLevel>(u"OutlineLevel"); }
  void SetOutlineLevel(WdOutlineLevel level) const { Put(u"OutlineLevel", level); }
  WdParagraphAlignment Alignment() const { return Get<WdParagraphAlignment>(u"Alignment"); }
  WdReadingOrder ReadingOrder() const { return Get<WdReadingOrder>(u"ReadingOrder"); }
  double LeftIndent() const { return Get<double>(u"LeftIndent"); }
  double RightIndent() const { return Get<double>(u"RightIndent"); }
  double FirstLineIndent() const { return Get<double>(u"FirstLineIndent"); }
  void SetFirstLineIndent(double points) const { Put(u"FirstLineIndent", static_cast<float>(points)); }
  /// The first-line indent in characters, when the file gives it so; 0 otherwise.
  double CharacterUnitFirstLineIndent() const { return Get<double>(u"CharacterUnitFirstLineIndent"); }
  void SetCharacterUnitFirstLineIndent(double characters) const {
    Put(u"CharacterUnitFirstLineIndent", static_cast<float>(characters));
  }
  double SpaceBefore() const { return Get<double>(u"SpaceBefore"); }
  double SpaceAfter() const { return Get<double>(u"SpaceAfter"); }
  int32_t SpaceBeforeAuto() const { return Get<int32_t>(u"SpaceBeforeAuto"); }
  int32_t SpaceAfterAuto() const { return Get<int32_t>(u"SpaceAfterAuto"); }
};

/// A drop cap of a paragraph.
class DropCap : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  /// 0 none, 1 normal (in the text), 2 in the margin.
  int32_t Position() const { return Get<int32_t>(u"Position"); }
};

/// The list numbering of a span's first paragraph.
class ListFormat : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  WdListType ListType() const { return Get<WdListType>(u"ListType"); }
  /// The label as shown ("2.1", a bullet), not part of the text.
  std::u16string ListString() const { return Get<std::u16string>(u"ListString"); }
  int32_t ListLevelNumber() const { return Get<int32_t>(u"ListLevelNumber"); }
};

/// The lists of a document, in order.
class Lists : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::List Item(int32_t index) const;
};

/// One list: the paragraphs that share a numbering.
class List : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  word::Paragraphs ListParagraphs() const;
  word::Range Range() const;
};

}  // namespace word
