#include "module/tagging/rework_steps/captions.h"

#include <optional>
#include <string_view>

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/structmodel/whitespace_queries.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/tagging/tagging_context.h"
#include "platform/com/error.h"
#include "platform/com/value_conversion.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/struct_read.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

/// The local name of the style that marks captions, compared exactly.
constexpr std::u16string_view kCaptionStyleName = u"Caption";

pdf::Atom TypeOf(pdf::Element element) { return CallHost(pdf::StructRead::Type, element); }

bool IsWhitespaceParagraph(pdf::Element element) {
  return TypeOf(element) == GetPAtom() && IsWhitespaceOnlyParagraph(element, false, false);
}

/// The Word cursor, taken from the first paragraph of the document when the rework has none yet;
/// `fresh` tells that it was just taken.
word::Paragraph CursorParagraph(TaggingContext& context, bool& fresh) {
  fresh = !context.m_currentParagraph;
  if (!fresh) return word::Paragraph(context.m_currentParagraph.Object());
  if (!context.m_paragraphs) throw com::Error(com::E_POINTER, "no paragraph source");
  context.m_currentParagraph =
      com::Dispatch(word::Paragraphs(context.m_paragraphs.Object()).First().Object());
  return word::Paragraph(context.m_currentParagraph.Object());
}

/// The paragraph before one, or null when there is none.
word::Paragraph Before(const word::Paragraph& paragraph) {
  return paragraph ? paragraph.Previous() : word::Paragraph();
}

/// The style of a paragraph as an object; null when the value yields no style object.
com::Dispatch StyleObjectOf(const word::Paragraph& paragraph) {
  const com::Variant value = paragraph.StyleValue();
  if (value.Type() == com::VT_DISPATCH)
    return com::Dispatch(com::FromVariant<com::Ptr<com::IDispatch>>(value));
  try {
    return com::Dispatch(com::FromVariant<com::Ptr<com::IDispatch>>(value.ConvertedTo(com::VT_DISPATCH)));
  } catch (const com::Error& error) {
    if (error.Code() == com::E_NOINTERFACE || error.Code() == com::DISP_E_TYPEMISMATCH) return {};
    throw;
  }
}

/// Whether a Word paragraph holds a field and has the style "Caption".
bool IsCaptionParagraph(const word::Paragraph& paragraph) {
  if (paragraph.Range().Fields().Count() < 1) return false;
  const com::Dispatch style = StyleObjectOf(paragraph);
  return style && word::Style(style.Object()).NameLocal() == kCaptionStyleName;
}

/// The inline picture of a paragraph that shows nothing else, or none. The engine tags an inline
/// picture inside its paragraph, where a floating one stands beside it as a "Figure"; such a
/// paragraph is the picture's place among the section's elements.
pdf::Element PictureOfParagraph(pdf::Element element) {
  if (element.IsNone() || TypeOf(element) != GetPAtom()) return {};
  pdf::Element picture;
  const int32_t kids = KidCountOf(element);
  for (int32_t i = 0; i < kids; ++i) {
    const StructKid kid = ReadStructKid(element, i);
    if (kid.IsElement() && TypeOf(kid.element) != GetInlineShapeAtom()) return {};
    if (kid.IsElement() && picture.IsNone()) picture = kid.element;
    if (kid.IsMarkedContent() && !IsWhitespaceOnlyContainer(kid.content, false)) return {};
  }
  return picture;
}

/// The objects whose captions are sought, by how their caption is found before them.
enum class ObjectKind { Table, Figure, PictureParagraph };

/// The caption candidate of an object and the Word paragraph beside it.
struct Candidate {
  pdf::Element element;
  word::Paragraph paragraph;
};

/// The element `back` places before the end of the section-level list, or none out of range.
pdf::Element ElementBack(const TaggingContext& context, size_t back) {
  const std::vector<pdf::Element>& elements = context.m_topLevelElements;
  return back <= elements.size() && back > 0 ? elements[elements.size() - back] : pdf::Element{};
}

/// The paragraph that stands before an object: for a table (and a picture's own paragraph) the
/// element before it, for a figure the element before the paragraph that holds the picture;
/// white-space paragraphs are passed.
std::optional<Candidate> CaptionBeforeObject(const TaggingContext& context, pdf::Element object,
                                             ObjectKind kind, word::Paragraph word) {
  const size_t n = context.m_topLevelElements.size();
  size_t back = 0;
  if (kind != ObjectKind::Figure && n > 1) {
    back = 2;
  } else if (kind == ObjectKind::Figure && word && n >= 3) {
    if (TypeOf(ElementBack(context, 2)) != GetPAtom()) return std::nullopt;
    back = 3;
    word = Before(word);
  }
  pdf::Element candidate = back == 0 ? object : ElementBack(context, back);
  while (!candidate.IsNone() && IsWhitespaceParagraph(candidate)) {
    ++back;
    word = Before(word);
    if (back > n || !word) return std::nullopt;
    candidate = ElementBack(context, back);
  }
  return Candidate{candidate, word};
}

/// The object that a section-level element stands for: a table or figure, or the picture of a
/// picture paragraph; none for a paragraph with text.
pdf::Element CaptionedObjectOf(pdf::Element element) {
  const pdf::Atom type = TypeOf(element);
  if (type == GetTableAtom() || type == GetFigureAtom()) return element;
  return PictureOfParagraph(element);
}

/// The object a caption found below it belongs to: the element before the caption, passing
/// white-space paragraphs; the first part of the current table for a figure in a table cell.
pdf::Element ObjectAboveCaption(const TaggingContext& context) {
  const std::vector<pdf::Element>& elements = context.m_topLevelElements;
  if (context.m_figureInTableCell) {
    const int32_t start = context.m_tableStackIndex;
    return start >= 0 && static_cast<size_t>(start) < elements.size() ? elements[start] : pdf::Element{};
  }
  for (size_t back = 2; back <= elements.size(); ++back) {
    const pdf::Element element = ElementBack(context, back);
    const pdf::Element object = CaptionedObjectOf(element);
    if (!object.IsNone()) return object;
    if (back == 2 && !IsWhitespaceParagraph(element)) return element;
    if (TypeOf(element) != GetPAtom()) return element;
  }
  return {};
}

void MakeCaption(TaggingContext& context, pdf::Element caption) {
  CallHost(pdf::FTDocCreationPrivate::SetElementType, context.m_pdfDocument, caption, GetCaptionAtom());
  context.m_captionPending = 0;
}

ObjectKind KindOf(pdf::Atom type) {
  if (type == GetTableAtom()) return ObjectKind::Table;
  return type == GetFigureAtom() ? ObjectKind::Figure : ObjectKind::PictureParagraph;
}

void DetectCaptionOf(TaggingContext& context, pdf::Element element, CaptionMap& captions) {
  bool fresh = false;
  word::Paragraph word = CursorParagraph(context, fresh);
  const pdf::Element object = CaptionedObjectOf(element);
  Candidate candidate{element, word};
  if (!object.IsNone()) {
    if (!fresh) word = Before(word);
    context.m_captionPending = 1;
    const std::optional<Candidate> before =
        CaptionBeforeObject(context, element, KindOf(TypeOf(element)), word);
    if (!before) return;
    candidate = *before;
  }
  if (candidate.element.IsNone() || !candidate.paragraph || TypeOf(candidate.element) != GetPAtom()) return;
  if (!IsCaptionParagraph(candidate.paragraph)) return;
  MakeCaption(context, candidate.element);
  if (!object.IsNone()) {
    captions.try_emplace(object, CaptionRecord{object, candidate.element, CaptionPosition::BeforeObject});
    return;
  }
  const pdf::Element above = ObjectAboveCaption(context);
  if (!above.IsNone()) {
    captions.try_emplace(above, CaptionRecord{above, candidate.element, CaptionPosition::AfterObject});
  }
}

}  // namespace

void DetectCaption(TaggingContext& context, pdf::Element element, pdf::Element section,
                   CaptionMap& captions) {
  if (element.IsNone() || section.IsNone()) return;
  Swallow(ErrorKinds::Any, "DetectCaption", [&] {
    HostFrame frame;
    DetectCaptionOf(context, element, captions);
  });
}

void AssociateCaption(TaggingContext& context, pdf::Element kid, pdf::Element section) {
  const pdf::Atom type = TypeOf(kid);
  if (type == GetFigureAtom()) {
    context.m_figureInTableCell =
        context.m_captionPending != 0 && context.m_styler && context.m_styler->HasTableCellLocator(kid) ? 1
                                                                                                        : 0;
  }
  const bool figure = type == GetFigureAtom() && context.m_figureInTableCell == 0;
  if (type == GetTableAtom() || figure || !PictureOfParagraph(kid).IsNone()) {
    DetectCaption(context, kid, section, context.m_captions);
    return;
  }
  if (context.m_captionPending == 0 || type != GetPAtom()) return;
  DetectCaption(context, kid, section, context.m_captions);
  if (!IsWhitespaceOnlyParagraph(kid, false, false)) context.m_captionPending = 0;
}

}  // namespace vlmx
