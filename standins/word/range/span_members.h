// The member table entries that Range and Selection share.
#pragma once

#include <vector>

#include "platform/com/member_binding.h"
#include "standins/word/range/span_object.h"

namespace standins::word {

/// The shared entries, bound for class T (a SpanObject).
template <typename T>
std::vector<com::MemberEntry> SpanMembers() {
  using M = com::Member<T>;
  using S = SpanObject;
  // Property entries carry a getter and a setter, Get entries only a getter, and Method entries
  // are calls. The pointers name SpanObject members while M binds them for T, so one body serves
  // both classes and its virtual calls, such as Target(), reach T's own version. Text is bound to
  // DISPID_VALUE, the COM default member, so using the object without a member name reads or
  // writes its text. ParagraphStyle shares the getter of Style but has no setter. A new shared
  // member needs its entry here to be in both tables; one for a single class belongs in that
  // class's own list, as Range does with Next.
  return {
      M::Property(u"Start", &S::Start, &S::SetStart),
      M::Property(u"End", &S::End, &S::SetEnd),
      M::Method(u"SetRange", &S::SetRange),
      M::Property(u"Text", com::DISPID_VALUE, &S::Text, &S::SetText),
      M::Get(u"StoryType", &S::StoryType),
      M::Method(u"Collapse", &S::Collapse),
      M::Method(u"Move", &S::Move),
      M::Method(u"MoveStart", &S::MoveStart),
      M::Method(u"MoveEnd", &S::MoveEnd),
      M::Method(u"Select", &S::Select),
      M::Method(u"InRange", &S::InRange),
      M::Method(u"InStory", &S::InStory),
      M::Method(u"IsEqual", &S::IsEqual),
      M::Method(u"InsertBefore", &S::InsertBefore),
      M::Method(u"InsertAfter", &S::InsertAfter),
      M::Method(u"InsertParagraphAfter", &S::InsertParagraphAfter),
      M::Method(u"Delete", &S::Delete),
      M::Get(u"Information", &S::Information),
      M::Property(u"LanguageID", &S::LanguageID, &S::SetLanguageID),
      M::Get(u"Orientation", &S::Orientation),
      M::Property(u"Style", &S::Style, &S::SetStyle),
      M::Get(u"ParagraphStyle", &S::Style),
      M::Get(u"Words", &S::Words),
      M::Get(u"HighlightColorIndex", &S::HighlightColorIndex),
      M::Get(u"Duplicate", &S::Duplicate),
      M::Property(u"Font", &S::Font, &S::SetFont),
      M::Get(u"Find", &S::Find),
      M::Get(u"Revisions", &S::Revisions),
      M::Get(u"TextRetrievalMode", &S::TextRetrievalMode),
      M::Get(u"Paragraphs", &S::Paragraphs),
      M::Get(u"Characters", &S::Characters),
      M::Get(u"ParagraphFormat", &S::ParagraphFormat),
      M::Get(u"ListFormat", &S::ListFormat),
      M::Get(u"ListParagraphs", &S::ListParagraphs),
      M::Get(u"Sections", &S::Sections),
      M::Get(u"Fields", &S::Fields),
      M::Get(u"Hyperlinks", &S::Hyperlinks),
      M::Get(u"Bookmarks", &S::Bookmarks),
      M::Get(u"Footnotes", &S::Footnotes),
      M::Get(u"Endnotes", &S::Endnotes),
      M::Get(u"Comments", &S::Comments),
      M::Get(u"Tables", &S::Tables),
      M::Get(u"Cells", &S::Cells),
      M::Get(u"Rows", &S::Rows),
      M::Get(u"Columns", &S::Columns),
      M::Get(u"InlineShapes", &S::InlineShapes),
      M::Get(u"OMaths", &S::OMaths),
      M::Get(u"Parent", &S::Parent),
      M::Get(u"ShapeRange", &S::ShapeRange),
      M::Get(u"Frames", &S::Frames),
      M::Get(u"PageSetup", &S::PageSetup),
      M::Get(u"Shading", &S::Shading),
      M::Get(u"Document", &S::Document),
  };
}

}  // namespace standins::word
