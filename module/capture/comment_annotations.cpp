#include "module/capture/comment_annotations.h"

#include <array>
#include <memory>
#include <string>

#include "module/capture/comment_dates.h"
#include "module/capture/range_geometry.h"
#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/marking_settings.h"
#include "module/structmodel/comment_span.h"
#include "module/structmodel/conformance_identification.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/rework_steps/acquired_page.h"
#include "platform/addin/style_options.h"
#include "platform/pdf/annotation_flags.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/fixed.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/records.h"
#include "platform/pdf/struct_write.h"
#include "platform/win/clock.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

/// The side of the square annotation at the scope's start, in points.
constexpr float kAnnotationSize = 20.0f;
/// The opacity of an annotation, and of one under PDF/A or PDF/X, in 16.16.
constexpr pdf::Fixed kOpacity = 0x4CCD;
constexpr pdf::Fixed kConformingOpacity = pdf::kFixedOne;
constexpr int32_t kConformingSet =
    pdf::annotation_flags::Print | pdf::annotation_flags::NoZoom | pdf::annotation_flags::NoRotate;
constexpr int32_t kConformingClear =
    pdf::annotation_flags::Invisible | pdf::annotation_flags::Hidden | pdf::annotation_flags::NoView;
constexpr int32_t kWord97 = 8;

/// The annotation colours of the add-in's colour indices, red, green and blue each 0 or 1.
constexpr std::array<std::array<bool, 3>, 8> kColours = {{{false, false, false},
                                                          {false, false, true},
                                                          {false, true, true},
                                                          {false, true, false},
                                                          {true, false, true},
                                                          {true, false, false},
                                                          {true, true, false},
                                                          {true, true, true}}};

pdf::AnnotationColor ColourOfIndex(int32_t index) {
  pdf::AnnotationColor colour;
  if (index < 0 || index >= static_cast<int32_t>(kColours.size())) return colour;
  for (size_t c = 0; c < 3; ++c)
    colour.components[c] = kColours[static_cast<size_t>(index)][c] ? pdf::kFixedOne : 0;
  return colour;
}

/// FE FF and the text in UTF-16BE, without a terminator.
std::string Utf16BeWithMark(const std::u16string& text) {
  std::string bytes = "\xFE\xFF";
  for (const char16_t c : text) {
    bytes.push_back(static_cast<char>(c >> 8));
    bytes.push_back(static_cast<char>(c & 0xFF));
  }
  return bytes;
}

/// The author's choices; false when the add-in does not convert the author's comments.
bool GetCommentAuthorSettings(const CConversionContext& request, CComment& comment) {
  if (!request.commentOptions) throw com::Error(com::E_POINTER, "no comment settings");
  const com::Dispatch settings(com::Ptr<com::IDispatch>(request.commentOptions.Get()));
  if (!settings.Get<bool>(addin::comment_options::AuthorConverted.id, comment.m_author)) return false;
  comment.m_colorIndex = settings.Get<int32_t>(addin::comment_options::AuthorColor.id, comment.m_author);
  comment.m_open = settings.Get<bool>(addin::comment_options::AuthorOpen.id, comment.m_author) ? 1 : 0;
  return true;
}

void PlaceAtScopeStart(const word::Document& document, const word::Comment& source, CComment& comment) {
  source.Scope().Select();
  const word::Selection selection = document.ActiveWindow().Selection();
  selection.Collapse(word::WdCollapseDirection::Start);
  const auto h = static_cast<float>(GetSelectionHorizontalPosition(selection));
  const auto v = static_cast<float>(GetSelectionVerticalPosition(selection));
  if (IsSelectionSectionLandscape(selection)) {
    const float box[4] = {v, h, v + kAnnotationSize, h + kAnnotationSize};
    std::copy(std::begin(box), std::end(box), comment.m_box);
  } else {
    const float box[4] = {h, v, h + kAnnotationSize, v - kAnnotationSize};
    std::copy(std::begin(box), std::end(box), comment.m_box);
  }
  comment.m_page = GetRangePageNumber(selection.Range());
}

bool ReadCommentDetails(DocPrepContext& context, const CConversionContext& request) {
  const word::Document document(context.document);
  const word::Comments comments = document.Comments();
  if (context.comments.empty()) return false;
  for (size_t k = 0; k < context.comments.size(); ++k) {
    CComment& comment = *context.comments[k];
    const word::Comment source = comments.Item(static_cast<int32_t>(k + 1));
    const word::Range text = source.Range();
    comment.m_author = source.Author();
    comment.m_date = source.Get(u"Date");
    if (!text || !GetCommentAuthorSettings(request, comment)) continue;
    PlaceAtScopeStart(document, source, comment);
    comment.m_secondText = source.Initial();
    comment.m_commentText = text.Text();
  }
  return true;
}

void PutEntry(pdf::Object dictionary, const char* key, pdf::Object value) {
  CallHost(pdf::PdfObj::DictPutByKey, dictionary, key, value);
}

pdf::Object DateString(pdf::ObjDocument objects, const std::string& text) {
  return CallHost(pdf::PdfObj::NewString, objects, false, text.c_str(), static_cast<int32_t>(text.size()));
}

std::string NowText(const std::string& zone) {
  win::SYSTEMTIME now{};
  win::GetLocalTime(&now);
  return CommentDateText({now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond}, zone);
}

void FillAnnotationDictionary(const CConversionContext& request, const CComment& comment,
                              pdf::Annotation annotation) {
  const pdf::ObjDocument objects = request.pdfObjDocument;
  const pdf::Object dictionary = CallHost(pdf::DocModel::AnnotationDictionary, annotation);
  const bool conforming = request.settings.conformance != 0;
  PutEntry(dictionary, "CA",
           CallHost(pdf::PdfObj::NewFixed, objects, false, conforming ? kConformingOpacity : kOpacity));
  PutEntry(dictionary, "Open", CallHost(pdf::PdfObj::NewBoolean, objects, false, comment.m_open != 0));
  PutEntry(dictionary, "Contents", MakeCosTextString(objects, false, comment.m_commentText.c_str()));
  const std::string zone = CommentZoneText(win::GetTimeZoneBias());
  if (comment.m_date.Type() != com::VT_EMPTY) {
    const CommentTime date = FromOleDate(com::FromVariant<double>(comment.m_date.ConvertedTo(com::VT_R8)));
    if (date.year != kEmptyDateYear)
      PutEntry(dictionary, "M", DateString(objects, CommentDateText(date, zone)));
  }
  PutEntry(dictionary, "CreationDate", DateString(objects, NowText(zone)));
}

pdf::FixedRect FixedBox(const CComment& comment) {
  return {pdf::FloatToFixed(comment.m_box[0]), pdf::FloatToFixed(comment.m_box[1]),
          pdf::FloatToFixed(comment.m_box[2]), pdf::FloatToFixed(comment.m_box[3])};
}

void AnnotateComment(const DocPrepContext& context, const CConversionContext& request,
                     const CComment& comment) {
  const AcquiredPage page(request.pdfDocument, comment.m_page - 1);
  const pdf::FixedRect box = FixedBox(comment);
  const pdf::Annotation annotation =
      CallHost(pdf::DocModel::CreateAnnotation, page.Get(), pdf::kAfterLast, MakeAtom("Text"), &box);
  const bool conforming = request.settings.conformance != 0;
  if (conforming)
    ModifyAnnotFlags(annotation, kConformingSet, kConformingClear);
  else
    CallHost(pdf::DocModel::SetAnnotationFlags, annotation, pdf::annotation_flags::Print);
  if (marking::TaggingOption(request) && marking::WordVersion(request) > kWord97 &&
      !comment.m_element.IsNone())
    CallHost(pdf::StructWrite::InsertObjectReferenceKid, comment.m_element,
             CallHost(pdf::DocModel::PageDictionary, page.Get()),
             CallHost(pdf::DocModel::AnnotationDictionary, annotation), pdf::kInsertLast);
  if (!conforming) {
    const pdf::AnnotationColor colour = ColourOfIndex(comment.m_colorIndex);
    CallHost(pdf::DocModel::SetAnnotationColor, annotation, &colour);
  }
  const std::string title = Utf16BeWithMark(comment.m_author);
  CallHost(pdf::DocModel::SetAnnotationTitle, annotation, title.data(), static_cast<int32_t>(title.size()));
  FillAnnotationDictionary(request, comment, annotation);
  (void)context;
}

/// Whether the comments stay as elements of their paragraphs.
bool KeepsComments(const CConversionContext& request) {
  return marking::TaggingOption(request) && marking::WordVersion(request) >= marking::kWord2000;
}

}  // namespace

void ConvertCommentsToAnnots(DocPrepContext& context, std::u16string_view /*pdfPath*/) {
  const CConversionContext& request = marking::Request();
  const bool collected =
      marking::InlineStructureOption(request) && marking::WordVersion(request) >= marking::kWord2000;
  if (!collected) {
    const int32_t n = word::Document(context.document).Comments().Count();
    for (int32_t c = 0; c < n; ++c) context.comments.push_back(std::make_unique<CComment>());
  }
  if (ReadCommentDetails(context, request)) {
    for (const auto& comment : context.comments) {
      if (comment->m_commentText.empty()) continue;
      if (comment->m_page < 1 || comment->m_page - 1 >= context.pageCount) continue;
      AnnotateComment(context, request, *comment);
    }
  }
  if (!KeepsComments(request)) context.comments.clear();
}

}  // namespace vlmx
