// The alternates of a group: an SVG picture of it, or its page content gathered into one
// container with a PNG picture.
#include <map>
#include <string>

#include "module/detectors/alt_text_copy.h"
#include "module/detectors/container_paths.h"
#include "module/detectors/figure_grouping.h"
#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/logging/feature_flag.h"
#include "module/logging/feature_flags.h"
#include "module/structmodel/element_creation.h"
#include "module/structmodel/element_text.h"
#include "module/structmodel/host_text.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/rework/structure_edits.h"
#include "platform/pdf/base_extra.h"
#include "platform/pdf/doc_alternates_private.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// The module's page-content client: nothing sets it.
constexpr pdf::ContentClientId kPageContentClient = 0;
/// The creation mode of FTDocCreationPrivate 4 for elements of the dynamic view.
constexpr int32_t kCreationMode = 1;
constexpr const char* kAlternativeLabel = "Alternative";

// Shared by all groups until it is reset. It is raised before use, so the first base name after a
// reset is "rc1".
int32_t g_nAlternateNameCounter = 0;

// The flag object is static, so it is built on the first call and kept for later ones.
bool SvgConversionEnabled() {
  static CachedFeatureFlag flag{flags::EnableSvgConversion};
  return flag.Enabled();
}

// Decides whether page content is gathered and given a picture when no SVG alternate was attached.
bool CreationTimeRasterization() {
  static CachedFeatureFlag flag{flags::EnableCreationTimeRasterization};
  return flag.Enabled();
}

ScopedHostText Named(const std::string& name) {
  return ScopedHostText(CallHost(pdf::BaseExtra::NewTextFromNarrow, name.c_str(), pdf::kTextSystemCodePage));
}

/// An acquired page and (once asked for) its content, handed back on every way out.
class AcquiredPage {
 public:
  AcquiredPage(pdf::Document document, uint32_t index)
      : page_(CallHost(pdf::DocModel::AcquirePage, document, static_cast<int32_t>(index))) {}
  // Content goes back before the page it belongs to. The host step keeps a host error from leaving
  // the destructor, which may run while another error is already unwinding.
  ~AcquiredPage() {
    TryHostStep("RasterizeElementGroup release", [&] {
      if (contentAcquired_) CallHost(pdf::PageEditContent::Release, page_, kPageContentClient, 0);
      CallHost(pdf::DocModel::ReleasePage, page_);
    });
  }
  // A copy would release the same page and content a second time.
  AcquiredPage(const AcquiredPage&) = delete;
  AcquiredPage& operator=(const AcquiredPage&) = delete;

  pdf::Page Page() const { return page_; }
  // Acquires on the first call and returns the same content afterwards. The flag is set after the
  // acquisition, so if that call throws, the destructor does not release content that was not
  // obtained.
  pdf::Content Content() {
    if (!contentAcquired_) content_ = CallHost(pdf::PageEditContent::Acquire, page_, kPageContentClient, 0);
    contentAcquired_ = true;
    return content_;
  }
  /// Writes the changed content back to the page.
  void WriteBack() {
    CallHost(pdf::PageEditContent::WriteBack, page_, kPageContentClient, 0);
    CallHost(pdf::DocModel::NotifyContentsChanged, page_);
  }

 private:
  pdf::Page page_;
  pdf::Content content_;
  bool contentAcquired_ = false;
};

/// Names the alternate for what it stands for and attaches it to an element.
void Attach(pdf::Object alternate, pdf::Element element) {
  const ScopedHostText label = ScopedHostText::FromUtf8(kAlternativeLabel);
  CallHost(pdf::DocModel::SetAlternateLabel, alternate, label.Get());
  CallHost(pdf::StructWrite::AttachAlternate, element, alternate);
}

// Returns false, with the group unchanged, when the host yields no alternate; the caller can then
// fall back to the page content. The class is added once the alternate is attached.
bool AttachSvgAlternate(pdf::Element group, const std::string& baseName) {
  const ScopedHostText name = Named(baseName + ".svg");
  const pdf::Object alternate = CallHost(pdf::FTDocCreationPrivate::NewSvgAlternate, group, name.Get());
  if (alternate.IsNone()) return false;
  Attach(alternate, group);
  CallHost(pdf::StructWrite::AddClass, group, MakeAtom("vectorizedContent"));
  return true;
}

/// The page-content containers of the elements' marked content, by path, each once.
std::map<ContainerPath, pdf::ContentObject> ContainersByPath(const std::vector<pdf::Element>& elements,
                                                             pdf::Element group, pdf::Content content) {
  std::map<ContainerPath, pdf::ContentObject> containers;
  for (const pdf::Element element : elements) {
    // The alternative text has to be copied here, because ReplaceKidsByDiv later destroys these
    // elements.
    CopyAltText(element, group);
    std::vector<pdf::ContentObject> items;
    CollectMarkedContent(element, &items);
    for (const pdf::ContentObject item : items) {
      const pdf::ContentObject container = CallHost(pdf::StructRead::ContainerOfKid, item);
      ContainerPath path;
      // Content whose container has no path in this page's content is skipped. Several items in
      // one container share a path, and the first entry stays.
      if (FindContainerPath(container, content, &path)) containers.try_emplace(path, container);
    }
  }
  return containers;
}

// Gives the new container a content of its own, which GatherContent then reads back to insert
// objects into.
pdf::ContentObject NewFigureContainer() {
  const pdf::ContentObject container =
      CallHost(pdf::PageEditWrite::NewContainer, GetFigureAtom(), pdf::Object(), true);
  CallHost(pdf::PageEditWrite::SetContainerContent, container, CallHost(pdf::PageEditWrite::NewContent));
  return container;
}

/// Moves the containers' objects, keeping their order, into one inner container inside an outer
/// one that stands where the first of them stood; emptied containers go.
pdf::ContentObject GatherContent(const std::map<ContainerPath, pdf::ContentObject>& containers,
                                 pdf::Content content) {
  // `containers` must not be empty, since its first path sets the position of the outer container.
  // Containers and their objects are both walked backwards, and each object is put at the front: A
  // with a1, a2 and B with b1, b2 are inserted as b2, b1, a2, a1 and end up as a1, a2, b1, b2.
  const pdf::ContentObject inner = NewFigureContainer();
  const pdf::Content gathered = CallHost(pdf::PageEditRead::ContainerContent, inner);
  for (auto it = containers.rbegin(); it != containers.rend(); ++it) {
    const pdf::Content own = CallHost(pdf::PageEditRead::ContainerContent, it->second);
    // Counting down keeps the remaining indices valid while objects are removed.
    for (int32_t i = CallHost(pdf::PageEditRead::ObjectCount, own) - 1; i >= 0; --i) {
      const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, own, i);
      CallHost(pdf::PageEditWrite::InsertObject, gathered, pdf::kInsertFirst, object);
      CallHost(pdf::PageEditWrite::RemoveObject, own, i);
    }
    // Later paths are cleared first, so a removal does not shift the paths still to be visited.
    RemoveEmptyContainerPath(content, it->first);
  }
  const pdf::ContentObject outer = NewFigureContainer();
  CallHost(pdf::PageEditWrite::InsertObject, CallHost(pdf::PageEditRead::ContainerContent, outer),
           pdf::kInsertLast, inner);
  // The position is one less than the top-level index of the first path: a path starting with 3
  // passes 2. Removals happened at that index or after it, so the number still holds.
  CallHost(pdf::PageEditWrite::InsertObject, content, containers.begin()->first.front() - 1, outer);
  return outer;
}

/// The group keeps no element kids: one "DIV" holds the gathered content.
pdf::Element ReplaceKidsByDiv(const std::vector<pdf::Element>& elements, pdf::Element group,
                              pdf::Document document, pdf::DynamicView view, AcquiredPage& page,
                              pdf::ContentObject outer) {
  // Each element leaves the dynamic view and the group before its object is destroyed, so neither
  // keeps a reference to a dead object. The handles in `elements` must not be used after this
  // loop.
  for (const pdf::Element element : elements) {
    CallHost(pdf::FTDocCreationPrivate::DropElement, view, element);
    CallHost(pdf::StructWrite::RemoveKid, group, element);
    CallHost(pdf::PdfObj::Destroy, pdf::Object(element));
  }
  pdf::Element div;
  CallHost(pdf::FTDocCreationPrivate::CreateElement, document, &div, GetDIVAtom(), kCreationMode);
  // The type key is written just for conversions that have a context and a nonzero conformance
  // setting.
  if (g_pConversionContext != nullptr && g_pConversionContext->settings.conformance != 0)
    WriteStructElemTypeKey(div, g_pConversionContext->pdfObjDocument);
  // Ties the outer container to the DIV as its marked content, which is how the group still
  // reaches the moved objects.
  CallHost(pdf::StructWrite::InsertMarkedContentKid, div,
           CallHost(pdf::DocModel::PageDictionary, page.Page()), outer, pdf::kInsertFirst);
  CallHost(pdf::StructWrite::InsertKid, group, div, pdf::kInsertLast);
  return div;
}

/// False when the elements show no page content.
bool RasterizePageContent(const std::vector<pdf::Element>& elements, pdf::Element group,
                          pdf::Document document, pdf::DynamicView view, AcquiredPage& page,
                          const std::string& baseName) {
  const pdf::Content content = page.Content();
  const auto containers = ContainersByPath(elements, group, content);
  // Leaves before anything is moved or destroyed, so the elements stay kids of the group.
  if (containers.empty()) return false;
  const pdf::ContentObject outer = GatherContent(containers, content);
  const pdf::Element div = ReplaceKidsByDiv(elements, group, document, view, page, outer);
  const ScopedHostText name = Named(baseName + ".png");
  // The inner container is the sole object in the outer one, hence index 0. The picture is made
  // from the inner container, while the structure refers to the outer one.
  const pdf::ContentObject inner =
      CallHost(pdf::PageEditRead::ObjectAt, CallHost(pdf::PageEditRead::ContainerContent, outer), 0);
  const pdf::Object alternate =
      CallHost(pdf::DocAlternatesPrivate::NewRasterAlternate, inner, page.Page(), name.Get());
  // Without an alternate the DIV and the gathered content remain, and the function still writes
  // back and returns true.
  if (!alternate.IsNone()) {
    Attach(alternate, div);
    CallHost(pdf::StructWrite::AddClass, group, MakeAtom("rasterizedContent"));
  }
  // Runs after all moves, so the page receives the rearranged content in a single write.
  page.WriteBack();
  return true;
}

}  // namespace

void ResetAlternateNameCounter() { g_nAlternateNameCounter = 0; }

// Tries an SVG alternate first, then the gathered page content, and otherwise just flags the
// group. The result is false when a host error ends the step early or when the elements show no
// page content, because `finished` is set at the end of a path.
bool RasterizeElementGroup(uint32_t pageIndex, const std::vector<pdf::Element>& elements,
                           pdf::Document document, pdf::DynamicView view, pdf::Element group) {
  bool finished = false;
  TryHostStep("RasterizeElementGroup", [&] {
    AcquiredPage page(document, pageIndex);
    const std::string baseName = "rc" + std::to_string(++g_nAlternateNameCounter);
    // With SVG conversion off, the attempt is skipped and `vector` is false. The number in the
    // base name is used up either way, so names may have gaps.
    const bool vector = SvgConversionEnabled() && AttachSvgAlternate(group, baseName);
    if (!vector && CreationTimeRasterization()) {
      finished = RasterizePageContent(elements, group, document, view, page, baseName);
      return;
    }
    // Reached when an SVG alternate was attached or when creation-time rasterization is off.
    // Groups of type Figure go without the flag; others, such as a text box group, get it.
    if (TypeOf(group) != GetFigureAtom())
      CallHost(pdf::FTDocCreationPrivate::SetElementFlag, group, MakeAtom("Rasterize"), 1);
    finished = true;
  });
  return finished;
}

}  // namespace vlmx
