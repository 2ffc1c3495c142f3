/*
 * Builds the read-only views of a paragraph's drop cap, borders and shading. Each factory first
 * resolves the paragraph's properties against the document model, then hands the part it needs to
 * a new object. A DropCap keeps just a number, so it holds neither the document nor the paragraph
 * and does not follow later changes to them.
 */
#include "standins/word/paragraphs/paragraph_decorations.h"

#include "standins/document/model/document.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/resolve.h"
#include "standins/word/core/word_table.h"
#include "standins/word/document/document_state.h"
#include "standins/word/formats/borders.h"

namespace standins::word {
namespace {

/// wdDropNone, wdDropNormal, wdDropMargin.
constexpr int32_t kNoDrop = 0, kDropInText = 1, kDropInMargin = 2;

document::ParagraphProperties Resolved(DocumentState& document, const document::Paragraph& paragraph) {
  return document::ResolvedParagraphProperties(document.Model(), paragraph);
}

}  // namespace

const com::MemberTable& DropCap::Members() {
  using M = com::Member<DropCap>;
  static const com::MemberTable table(u"DropCap", EitherWay({M::Get(u"Position", &DropCap::Position)}));
  return table;
}

com::Ptr<com::IDispatch> NewDropCap(const std::shared_ptr<DocumentState>& document,
                                    const document::Paragraph& paragraph) {
  const document::ParagraphProperties properties = Resolved(*document, paragraph);
  // Starts at none, so a paragraph without a frame, or with any other dropCap text, gives 0. A
  // "margin" frame gives 2.
  int32_t position = kNoDrop;
  if (properties.frame && properties.frame->dropCap == "drop") position = kDropInText;
  if (properties.frame && properties.frame->dropCap == "margin") position = kDropInMargin;
  return com::Make<DropCap>(position);
}

com::Ptr<com::IDispatch> NewParagraphBorders(const std::shared_ptr<DocumentState>& document,
                                             const document::Paragraph& paragraph) {
  // A paragraph with no resolved borders still gets a Borders object, built from an empty set,
  // rather than null.
  return com::Make<Borders>(Resolved(*document, paragraph).borders.value_or(document::BorderSet{}));
}

com::Ptr<com::IDispatch> NewParagraphShading(const std::shared_ptr<DocumentState>& document,
                                             const document::Paragraph& paragraph) {
  return com::Make<Shading>(Resolved(*document, paragraph).shading);
}

}  // namespace standins::word
