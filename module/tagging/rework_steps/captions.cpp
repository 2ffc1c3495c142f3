#include "module/tagging/rework_steps/captions.h"

#include <optional>
#include <string_view>

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/whitespace_queries.h"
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

/// The paragraph that stands before an object: for a table the element before it, for a figure
/// the element before the paragraph that holds the picture; white-space paragraphs are passed.
std::optional<Candidate> CaptionBeforeObject(const TaggingContext& context, pdf::Element object,
                                             pdf::Atom type, word::Paragraph word) {
  const size_t n = context.m_topLevelElements.size();
  size_t back = 0;
  if (type == GetTableAtom() && n > 1) {
    back = 2;
  } else if (type == GetFigureAtom() && word && n >= 3) {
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

/// The object a caption found below it belongs to: the element before the caption, passing
/// white-space paragraphs; the first part of the current table for a figure in a table cell.
pdf::Element ObjectAboveCaption(const TaggingContext& context) {
  const std::vector<pdf::Element>& elements = context.m_topLevelElements;
  if (context.m_figureInTableCell) {
    const int32_t start = context.m_tableStackIndex;
    return start >= 0 && static_cast<size_t>(start) < elements.size() ? elements[start] : pdf::Element{};
  }
  if (elements.size() < 2) return {};
  size_t back = 2;
  pdf::Element object = ElementBack(context, back);
  if (!IsWhitespaceParagraph(object)) return object;
  while (back < elements.size() && TypeOf(object) == GetPAtom()) object = ElementBack(context, ++back);
  return TypeOf(object) == GetPAtom() ? pdf::Element{} : object;
}

void MakeCaption(TaggingContext& context, pdf::Element caption) {
  CallHost(pdf::FTDocCreationPrivate::SetElementType, context.m_pdfDocument, caption, GetCaptionAtom());
  context.m_captionPending = 0;
}

void DetectCaptionOf(TaggingContext& context, pdf::Element element, CaptionMap& captions) {
  bool fresh = false;
  word::Paragraph word = CursorParagraph(context, fresh);
  const pdf::Atom type = TypeOf(element);
  const bool objectMet = type != GetPAtom();
  Candidate candidate{element, word};
  if (objectMet) {
    if (!fresh) word = Before(word);
    context.m_captionPending = 1;
    const std::optional<Candidate> before = CaptionBeforeObject(context, element, type, word);
    if (!before) return;
    candidate = *before;
  }
  if (candidate.element.IsNone() || !candidate.paragraph || TypeOf(candidate.element) != GetPAtom()) return;
  if (!IsCaptionParagraph(candidate.paragraph)) return;
  MakeCaption(context, candidate.element);
  if (objectMet) {
    captions.try_emplace(element, CaptionRecord{element, candidate.element, CaptionPosition::BeforeObject});
    return;
  }
  const pdf::Element object = ObjectAboveCaption(context);
  if (!object.IsNone()) {
    captions.try_emplace(object, CaptionRecord{object, candidate.element, CaptionPosition::AfterObject});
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

}  // namespace vlmx
