/*
 * Checks come before edits here: the first title candidate is tested, the further candidates are
 * folded into it, and then it is retyped. The subtitle comes last and is reached only once the
 * title has been accepted, so a refused title leaves both elements as they were. The position bits
 * in the styler's state decide whether the heading detector is asked at all.
 */
#include "module/styling/title_results.h"

#include "module/detectors/heading_detector.h"
#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/styling/title_state.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// The creation mode of FTDocCreationPrivate 4 for elements of the dynamic view.
constexpr int32_t kCreationMode = 1;
constexpr const char* kSoftEnterClass = "vlmx-softEnter";

pdf::Element ParentOf(pdf::Element element) {
  pdf::Element parent;
  CallHost(pdf::StructRead::Parent, element, &parent, nullptr);
  return parent;
}

void SetType(pdf::Document document, pdf::Element element, const char* type) {
  CallHost(pdf::FTDocCreationPrivate::SetElementType, document, element, MakeAtom(type));
}

/// A further title line becomes a span after a soft line break inside the title.
void JoinTitleLine(pdf::Document document, pdf::Element title, pdf::Element parent, pdf::Element line) {
  // The line is retyped and taken from its old parent before it is inserted under the title, so it
  // does not hang in two places of the tree.
  SetType(document, line, "Span");
  CallHost(pdf::StructWrite::RemoveKid, parent, line);
  pdf::Element lineBreak;
  CallHost(pdf::FTDocCreationPrivate::CreateElement, document, &lineBreak, GetSpanAtom(), kCreationMode);
  CallHost(pdf::StructWrite::AddClass, lineBreak, MakeAtom(kSoftEnterClass));
  // Both inserts append, so the order of the calls is the reading order. Candidates A, B and C
  // leave A holding its own kids, a break, B, a break and C.
  CallHost(pdf::StructWrite::InsertKid, title, lineBreak, pdf::kInsertLast);
  CallHost(pdf::StructWrite::InsertKid, title, line, pdf::kInsertLast);
}

bool TitleAccepted(const CDynamicViewStyler& styler, CHeadingDetector* headings, pdf::Element title) {
  if ((styler.titleState & title_state::TitleByPosition) == 0 || headings == nullptr) return true;
  return headings->LooksLikeHeading(title);
}

bool SubtitleAccepted(const CDynamicViewStyler& styler, CHeadingDetector* headings, pdf::Element title) {
  if ((styler.titleState & title_state::SubtitleByPosition) == 0 || headings == nullptr) return true;
  return headings->IsLowerHeadingThan(styler.subtitleElement, title);
}

}  // namespace

void ApplyTitleResults(CDynamicViewStyler& styler, CHeadingDetector* headings, pdf::Document document) {
  const std::vector<pdf::Element>& candidates = styler.titleCandidates;
  if (candidates.empty() || candidates.front().IsNone()) return;
  const pdf::Element title = candidates.front();
  if (!TitleAccepted(styler, headings, title)) return;
  // The parent is looked up once, from the title, and each further line is removed from it, so the
  // further candidates are expected to be the title's siblings. If the host gives no parent, the
  // lines stay where they are and the title is still typed.
  const pdf::Element parent = candidates.size() > 1 ? ParentOf(title) : pdf::Element();
  if (!parent.IsNone()) {
    for (size_t i = 1; i < candidates.size(); ++i)
      if (!candidates[i].IsNone()) JoinTitleLine(document, title, parent, candidates[i]);
  }
  SetType(document, title, "Title");
  if (styler.subtitleElement.IsNone() || !SubtitleAccepted(styler, headings, title)) return;
  SetType(document, styler.subtitleElement, "Subtitle");
}

}  // namespace vlmx
