#include "module/styling/document_root.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/logging/feature_flag.h"
#include "module/logging/feature_flags.h"
#include "module/structmodel/element_moves.h"
#include "module/structmodel/element_style_copy.h"
#include "module/structmodel/heading_level.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/structmodel/whitespace_queries.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/tagging_globals.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// The creation mode of FTDocCreationPrivate 4 for elements of the dynamic view.
constexpr int32_t kCreationMode = 1;
/// The level of the section that holds what comes before the first heading.
constexpr int32_t kLeadingSectionLevel = INT32_MAX;

bool SectionizeHeadings() {
  static CachedFeatureFlag flag{flags::SectionizeHeadings};
  return flag.Enabled();
}

pdf::Element NewElement(pdf::Document document, pdf::Atom type) {
  pdf::Element element;
  CallHost(pdf::FTDocCreationPrivate::CreateElement, document, &element, type, kCreationMode);
  return element;
}

int32_t EntryCount(const std::map<int32_t, pdf::Element>* map) {
  return map == nullptr ? 0 : static_cast<int32_t>(map->size());
}

pdf::Element EntryAt(std::map<int32_t, pdf::Element>* map, int32_t page) {
  return map == nullptr ? pdf::Element() : (*map)[page];
}

bool IsHeading(pdf::Element element, int* level) { return HeadingLevelFromTag(element, level); }

bool IsEmptyHeading(pdf::Element element) { return IsWhitespaceOnlyParagraph(element, true, false); }

/// One regrouping of the old top's kids into nested sections.
class Sectionizer {
 public:
  Sectionizer(pdf::Document document, pdf::DynamicView view, pdf::Element oldTop)
      : document_(document), view_(view), oldTop_(oldTop) {}

  /// Makes the Document element; a host error ends the regrouping but keeps the element.
  pdf::Element Run() {
    documentElement_ = NewElement(document_, GetDocumentAtom());
    CopyElementAttributes(view_, nullptr, oldTop_, documentElement_);
    stack_.push_back({documentElement_, 0});
    TryHostStep("SectionizeByHeadings", [&] {
      DetachLeadingElements();
      MoveKids();
    });
    return documentElement_;
  }

  /// What a failed regrouping left under the old top, and then what it had taken out and not
  /// placed yet, goes to the Document element, in order.
  void KeepTheRest() {
    TryHostStep("SectionizeByHeadings rest", [&] {
      MoveLeftUnderOldTop();
      for (size_t i = std::max(next_, detachedFrom_); i < kids_.size(); ++i)
        AttachLast(kids_[i], documentElement_);
      next_ = kids_.size();
    });
  }

 private:
  struct OpenSection {
    pdf::Element element;
    int32_t level = 0;
  };

  /// The element kids before the old top's first other kid.
  std::vector<pdf::Element> LeadingElementKids() const {
    std::vector<pdf::Element> elements;
    const int32_t count = KidCountOf(oldTop_);
    for (int32_t index = 0; index < count; ++index) {
      const StructKid kid = ReadStructKid(oldTop_, index);
      if (!kid.IsElement()) break;
      elements.push_back(kid.element);
    }
    return elements;
  }

  /// Takes the old top's leading element kids out, last first: the kid array then never shifts,
  /// so taking n kids out costs n steps, not n * n. `kids_` keeps them in their order.
  void DetachLeadingElements() {
    kids_ = LeadingElementKids();
    for (detachedFrom_ = kids_.size(); detachedFrom_ > 0; --detachedFrom_)
      CallHost(pdf::StructWrite::RemoveKid, oldTop_, kids_[detachedFrom_ - 1]);
  }

  /// The old way of emptying the old top, one front kid at a time, for what a failed detaching
  /// left there.
  void MoveLeftUnderOldTop() {
    for (int32_t left = KidCountOf(oldTop_); left > 0;) {
      const StructKid kid = ReadStructKid(oldTop_, 0);
      if (!kid.IsElement()) break;
      MoveElementToParent(kid.element, documentElement_, pdf::kInsertLast);
      const int32_t now = KidCountOf(oldTop_);
      if (now >= left) break;
      left = now;
    }
  }

  void MoveKids() {
    const PagePagination pages{&g_mapHeaderElements, &g_mapFooterElements};
    for (; next_ < kids_.size(); ++next_) {
      const pdf::Element kid = kids_[next_];
      int level = 0;
      const bool heading = IsHeading(kid, &level);
      if (next_ == 0 && (!heading || IsEmptyHeading(kid)))
        OpenSectionUnder(documentElement_, kLeadingSectionLevel);
      WeavePagination(pages, kid);
      PlaceKid(kid, heading, level);
    }
    InsertPageHeadersAndFooters(pages, &lastPage_, EntryCount(pages.footers), stack_.back().element);
  }

  void PlaceKid(pdf::Element kid, bool heading, int level) {
    if (!heading) return AttachLast(kid, stack_.back().element);
    if (IsEmptyHeading(kid)) {
      CallHost(pdf::FTDocCreationPrivate::SetElementType, document_, kid, GetPAtom());
      return AttachLast(kid, stack_.back().element);
    }
    while (stack_.back().level > 0 && stack_.back().level >= level) stack_.pop_back();
    const pdf::Element section = OpenSectionUnder(stack_.back().element, level);
    AttachLast(kid, section);
  }

  /// Appends a kid that was taken out of the old top; an error is left to the caller, so that a
  /// kid that was not placed is still among those that KeepTheRest places.
  static void AttachLast(pdf::Element kid, pdf::Element parent) {
    CallHost(pdf::StructWrite::InsertKid, parent, kid, pdf::kInsertLast);
  }

  pdf::Element OpenSectionUnder(pdf::Element parent, int32_t level) {
    const pdf::Element section = NewElement(document_, GetSectAtom());
    CallHost(pdf::StructWrite::InsertKid, parent, section, pdf::kInsertLast);
    stack_.push_back({section, level});
    return section;
  }

  /// Before the first kid of a new page, the page boundaries up to it get their footers and headers.
  void WeavePagination(const PagePagination& pages, pdf::Element kid) {
    const pdf::Element top = stack_.back().element;
    const pdf::Object page = FirstPageOf(kid);
    if (IsNullObject(page) || CallHost(pdf::PdfObj::Equal, page, previousPage_)) return;
    const pdf::Atom type = TypeOf(kid);
    if (type == GetFootnoteAtom() || type == GetEndnoteAtom() || IsArtifactOrPaginationElem(kid)) return;
    previousPage_ = page;
    const int32_t index = CallHost(pdf::DocModel::PageNumber, page);
    if (index < EntryCount(pages.headers)) InsertPageHeadersAndFooters(pages, &lastPage_, index, top);
  }

  pdf::Document document_;
  pdf::DynamicView view_;
  pdf::Element oldTop_;
  pdf::Element documentElement_;
  std::vector<OpenSection> stack_;
  /// The old top's leading element kids, in order; those from `detachedFrom_` on are out of it.
  std::vector<pdf::Element> kids_;
  size_t detachedFrom_ = 0;
  /// The first of `kids_` not placed yet.
  size_t next_ = 0;
  int32_t lastPage_ = -1;
  pdf::Object previousPage_;
};

pdf::Element WrapWhole(pdf::Document document, pdf::Element oldTop) {
  const pdf::Element documentElement = NewElement(document, GetDocumentAtom());
  CallHost(pdf::StructWrite::InsertKid, documentElement, oldTop, pdf::kInsertLast);
  return documentElement;
}

pdf::Element RegroupUnderDocument(pdf::Document document, pdf::DynamicView view, pdf::Element oldTop) {
  if (!SectionizeHeadings()) return WrapWhole(document, oldTop);
  Sectionizer sectionizer(document, view, oldTop);
  const pdf::Element documentElement = sectionizer.Run();
  sectionizer.KeepTheRest();
  return documentElement;
}

}  // namespace

pdf::Atom GetDocumentAtom() {
  static const pdf::Atom atom = MakeAtom("Document");
  return atom;
}

void InsertPageHeadersAndFooters(const PagePagination& pages, int32_t* lastPage, int32_t untilPage,
                                 pdf::Element parent) {
  for (; *lastPage < untilPage; ++*lastPage) {
    if (*lastPage != -1) {
      const pdf::Element footer = EntryAt(pages.footers, *lastPage);
      if (!footer.IsNone()) CallHost(pdf::StructWrite::InsertKid, parent, footer, pdf::kInsertLast);
    }
    if (*lastPage < EntryCount(pages.headers) - 1) {
      const pdf::Element header = EntryAt(pages.headers, *lastPage + 1);
      if (!header.IsNone()) CallHost(pdf::StructWrite::InsertKid, parent, header, pdf::kInsertLast);
    }
  }
}

bool BuildDocumentRoot(pdf::Document document, pdf::DynamicView view) {
  TryHostStep("BuildDocumentRoot", [&] {
    pdf::Element root;
    if (!CallHost(pdf::StructRead::Root, document, &root) || root.IsNone()) return;
    if (CallHost(pdf::StructRead::RootKidCount, root) < 1) return;
    pdf::Element oldTop;
    CallHost(pdf::StructRead::RootKidAt, root, 0, &oldTop);
    if (oldTop.IsNone()) return;
    CallHost(pdf::StructWrite::RemoveRootKid, root, oldTop);
    pdf::Element documentElement;
    TryHostStep("BuildDocumentRoot regrouping",
                [&] { documentElement = RegroupUnderDocument(document, view, oldTop); });
    // Without a Document element the old top goes back, so that no content leaves the tree.
    CallHost(pdf::StructWrite::InsertRootKid, root, documentElement.IsNone() ? oldTop : documentElement,
             pdf::kInsertFirst);
  });
  return true;
}

}  // namespace vlmx
