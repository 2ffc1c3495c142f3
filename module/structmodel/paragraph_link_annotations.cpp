/*
 * Turns the rectangles gathered on a paragraph's links into link annotations on the page being
 * tagged. AddRectToLinks collects quads, and CreateLinkAnnotations later makes the annotations and
 * empties the lists, so it has to run before quads of another page are added. Links known by
 * target text and links with a known page take separate routes, but both create the annotation,
 * set its action and then add the object reference, in that order, because setting the action may
 * remove the annotation.
 */
#include <algorithm>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/hyperlink.h"
#include "module/structmodel/paragraph.h"
#include "module/structmodel/paragraph_link_actions.h"
#include "module/structmodel/paragraph_link_appearance.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/annotation_contents.h"
#include "module/tagging/print/page_tag_record.h"
#include "platform/com/error.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

// The two routes treat these entries in opposite ways: named targets are skipped in them, while
// plain hyperlinks with a known page get annotations only in them.
bool IsTocEntry(const CParagraph& paragraph) {
  return paragraph.m_typeName == u"TOCI" || paragraph.m_typeName == u"TOFI";
}

pdf::Page PageBeingTagged() {
  const CConversionContext* request = g_pConversionContext;
  if (request == nullptr || !request->docPrep || request->docPrep->currentPage == nullptr)
    throw com::Error(com::E_POINTER, "no page being tagged");
  return request->docPrep->currentPage->m_page;
}

pdf::FixedRect ToFixed(const LinkRect& rect) {
  return {pdf::FloatToFixed(rect.left), pdf::FloatToFixed(rect.top), pdf::FloatToFixed(rect.right),
          pdf::FloatToFixed(rect.bottom)};
}

pdf::Annotation NewLinkAnnotation(const CHyperlink& link, const LinkRect& rect) {
  const pdf::FixedRect fixed = ToFixed(rect);
  const pdf::Annotation annotation =
      CallHost(pdf::DocModel::CreateAnnotation, PageBeingTagged(), pdf::kAfterLast, GetLinkAtom(), &fixed);
  SetParagraphLinkAppearance(annotation);
  DescribeLink(annotation, link);
  return annotation;
}

/// Ties the annotation to the link's element; an annotation taken off its page again gets no
/// reference, so that the tree points at no annotation outside the pages.
void AddObjectReference(const CHyperlink& link, pdf::Page page, pdf::Annotation annotation,
                        AnnotationFate fate) {
  // Reads the fate returned by the action step, so this must run after it.
  if (fate == AnnotationFate::Removed) return;
  CallHost(pdf::StructWrite::InsertObjectReferenceKid, link.m_element,
           CallHost(pdf::DocModel::PageDictionary, page),
           CallHost(pdf::DocModel::AnnotationDictionary, annotation), pdf::kInsertLast);
}

/// A link found through its target (a bookmark, a web or file address).
void AnnotateNamedTarget(CParagraph& paragraph, CHyperlink& link, pdf::Page page, const LinkRect& rect) {
  if (IsTocEntry(paragraph)) return;
  const pdf::Annotation annotation = NewLinkAnnotation(link, rect);
  const AnnotationFate fate = link.m_isExternal != 0
                                  ? SetUriOrLaunchAction(annotation, link)
                                  : SetGoToAction(PageBeingTagged(), annotation, link.m_targetText, link);
  AddObjectReference(link, page, annotation, fate);
  // A link that spans three rectangles gets up to three object references, but its element is
  // inserted under the paragraph once.
  if (link.m_attached != 0) return;
  CallHost(pdf::StructWrite::InsertKid, paragraph.m_element, link.m_element, pdf::kInsertLast);
  link.m_attached = 1;
}

/// A link whose page is known: notes, cross-references, TOC entries, field links.
void AnnotateKnownPage(const CParagraph& paragraph, CHyperlink& link, pdf::Page page, const LinkRect& rect,
                       std::vector<LinkRect>& remembered) {
  if (!IsTocEntry(paragraph) && link.m_linkKind == link_kind::Hyperlink) return;
  // The list is shared by all links of one CreateLinkAnnotations call. If two links cover an equal
  // rectangle, the first in list order gets the annotation and the second is passed over.
  if (std::find(remembered.begin(), remembered.end(), rect) != remembered.end()) return;
  remembered.push_back(rect);
  const pdf::Annotation annotation = NewLinkAnnotation(link, rect);
  const AnnotationFate fate = SetGoToDestination(PageBeingTagged(), annotation, link.m_destinationPage, link);
  AddObjectReference(link, page, annotation, fate);
}

}  // namespace

void CParagraph::AddRectToLinks(int32_t id, const pdf::FixedQuad& quad) {
  // One quad can go to several links. LinkRefs also holds links handed over by other paragraphs,
  // so those collect rectangles here too.
  for (CHyperlink* link : LinkRefs())
    if (link != nullptr && (link->m_id == id || link->m_destinationPage != -1)) link->AddRect(quad);
}

// Annotations are created on the context's current page, while object references use the page
// argument, so the caller must pass that same page.
void CParagraph::CreateLinkAnnotations(pdf::Page page) {
  std::vector<LinkRect> remembered;
  for (CHyperlink* link : LinkRefs()) {
    if (link == nullptr) continue;
    // A link flagged as a named target takes this route even when its page is known; an internal
    // one then uses that page without a bookmark lookup.
    const bool named = link->m_destinationPage == -1 || link->m_isNamedTarget != 0;
    for (const LinkRect& rect : link->m_rects) {
      if (named)
        AnnotateNamedTarget(*this, *link, page, rect);
      else
        AnnotateKnownPage(*this, *link, page, rect, remembered);
    }
    // Cleared even when no annotation was made; otherwise the next call would place these
    // rectangles on a later page.
    link->m_rects.clear();
  }
}

}  // namespace vlmx
