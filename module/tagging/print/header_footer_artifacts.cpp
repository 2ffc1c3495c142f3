/*
 * Gathers the header and footer content of a page into two pagination artifacts, one for each
 * band. Both entry points choose the band by position; text runs are copied into the band's open
 * text holder, other objects are appended as they are. The nesting from outside in is artifact,
 * artifact content, group container, group content, then holders and elements. These handles live
 * in the PageTagRecord and are made on first need, so later content joins the same artifact. The
 * clip state of the last run placed is a global instead.
 */
#include "module/tagging/print/header_footer_artifacts.h"

#include <optional>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/tagging/pages/text_run_copy.h"
#include "module/tagging/print/artifact_groups.h"
#include "module/tagging/print/margin_bands.h"
#include "module/tagging/print/page_tag_record.h"
#include "platform/com/error.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/positions.h"

namespace vlmx {

bool g_lastHeaderFooterRunClipped = false;

namespace {

/// The record's fields of one band, and what its artifact says of itself.
struct Band {
  // These are references into the record: a handle assigned through a Band outlives it and is
  // found again by the next call.
  pdf::ContentObject& artifact;
  pdf::Content& artifactContent;
  pdf::ContentObject& groupContainer;
  pdf::Content& groupContent;
  pdf::ContentObject& holder;
  const char* subtype;   ///< "Header" or "Footer": the artifact's subtype and the fallback tag.
  const char* attached;  ///< "Top" or "Bottom".
};

Band HeaderBand(PageTagRecord& r) {
  return {r.m_headerArtifact,
          r.m_headerArtifactContent,
          r.m_headerGroupContainer,
          r.m_headerGroupContent,
          r.m_headerHolder,
          "Header",
          "Top"};
}

Band FooterBand(PageTagRecord& r) {
  return {r.m_footerArtifact,
          r.m_footerArtifactContent,
          r.m_footerGroupContainer,
          r.m_footerGroupContent,
          r.m_footerHolder,
          "Footer",
          "Bottom"};
}

void Append(pdf::Content content, pdf::ContentObject object) {
  CallHost(pdf::PageEditWrite::InsertObject, content, pdf::kInsertLast, object);
}

// Reads the global conversion context, which must be set by the time a band gets its artifact.
pdf::Object BandProperties(const Band& band) {
  const pdf::ObjDocument objects = g_pConversionContext->pdfObjDocument;
  const pdf::Object properties = CallHost(pdf::PdfObj::NewDictionary, objects, false, 1);
  CallHost(pdf::PdfObj::DictPutByKey, properties, "Type", NewNameObject("Pagination"));
  CallHost(pdf::PdfObj::DictPutByKey, properties, "Subtype", NewNameObject(band.subtype));
  CallHost(pdf::PdfObj::DictPutByKey, properties, "Attached", NameArray(band.attached));
  return properties;
}

// Has to run before EnsureBandArtifact, which hands this content to the group container, and
// before anything is appended to the group.
void EnsureGroupContent(Band& band) {
  if (band.groupContent.IsNone()) band.groupContent = CallHost(pdf::PageEditWrite::NewContent);
}

/// The band's group container, artifact content and artifact, each made on first need; the
/// artifact stands in the page where its first content stood.
void EnsureBandArtifact(PageTagRecord& record, Band& band) {
  if (band.groupContainer.IsNone()) {
    band.groupContainer = OpenArtifactGroupContainer("HeaderFooter", "HF", band.subtype);
    CallHost(pdf::PageEditWrite::SetContainerContent, band.groupContainer, band.groupContent);
  }
  if (band.artifactContent.IsNone()) {
    band.artifactContent = CallHost(pdf::PageEditWrite::NewContent);
    Append(band.artifactContent, band.groupContainer);
  }
  if (band.artifact.IsNone()) {
    band.artifact = NewArtifactContainer(BandProperties(band), band.artifactContent);
    Append(record.m_outputContent, band.artifact);
  }
}

/// A change between clipped and unclipped sources closes the band's holder, so that each holder
/// carries one clip.
void FollowClipState(Band& band, bool clipped) {
  if (clipped == g_lastHeaderFooterRunClipped) return;
  g_lastHeaderFooterRunClipped = clipped;
  // Dropping the handle only makes the next run open a new text object; the old holder stays where
  // it is in the group content.
  band.holder = pdf::ContentObject();
}

std::optional<Band> RunBand(PageTagRecord& record, const TextRunInfo& run) {
  // The top margin is asked first, so a run that both tests accept goes to the header.
  if (IsRunInTopMargin(record, run)) return HeaderBand(record);
  if (IsRunInBottomMargin(record, run)) return FooterBand(record);
  return std::nullopt;
}

}  // namespace

bool TagHeaderFooterRun(PageTagRecord& record, pdf::ContentObject source, int32_t runIndex,
                        const TextRunInfo& run) {
  // While neither band has an open holder, a run of the printing source is left to the caller.
  // Once either is open, such a run is judged by its position like the others.
  if (record.m_printingSource == source && record.m_headerHolder.IsNone() && record.m_footerHolder.IsNone())
    return false;
  const bool clipped = !CallHost(pdf::PageEditRead::ClipOf, source).IsNone();
  std::optional<Band> found = RunBand(record, run);
  // Leaves before any state changes, so a run outside both margins neither closes a holder nor
  // touches the clip flag.
  if (!found) return false;
  Band& band = *found;
  FollowClipState(band, clipped);
  EnsureGroupContent(band);
  // Checked only after FollowClipState, which may just have closed the holder.
  if (band.holder.IsNone()) {
    band.holder = CallHost(pdf::PageEditWrite::NewText);
    Append(band.groupContent, band.holder);
  }
  EnsureBandArtifact(record, band);
  CopyTextRunWithClip(source, runIndex, band.holder);
  return true;
}

bool TagHeaderFooterElement(PageTagRecord& record, pdf::ContentObject element) {
  const bool top = IsElementInTopMargin(record, element);
  if (!top && !IsElementInBottomMargin(record, element)) return false;
  Band band = top ? HeaderBand(record) : FooterBand(record);
  if (!top) record.m_footerGraphics = 1;
  // Closing the holder keeps the content order: a run that follows this element opens a new text
  // object behind it instead of joining the one in front.
  band.holder = pdf::ContentObject();
  EnsureGroupContent(band);
  Append(band.groupContent, element);
  EnsureBandArtifact(record, band);
  return true;
}

}  // namespace vlmx
