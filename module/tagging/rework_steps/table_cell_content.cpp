#include "module/tagging/rework_steps/table_cell_content.h"

#include <optional>

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/logging/module_logger.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/tagging/rework/layout_attributes.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/dynamic_route.h"
#include "module/tagging/rework_steps/figure_rework.h"
#include "module/tagging/rework_steps/list_items.h"
#include "module/tagging/rework_steps/styler_records.h"
#include "module/tagging/tagging_context.h"
#include "platform/com/error.h"
#include "platform/pdf/page_edit_read.h"

namespace vlmx {

namespace {

/// Word's Information item of the page number of a range's active end.
constexpr int32_t kActiveEndPageNumber = 3;
/// The first paragraph of a Word cell.
constexpr int32_t kFirstParagraph = 1;
/// Cell content is laid out without a drop-cap check.
constexpr bool kNoDropCapCheck = false;
/// Lists in cells register their items for structure destinations.
constexpr bool kRegisterIds = true;

com::Dispatch Required(com::Dispatch object, const char* what) {
  if (!object) throw com::Error(com::E_POINTER, what);
  return object;
}

com::Dispatch Child(const com::Dispatch& parent, std::u16string_view name) {
  return com::Dispatch(parent.Get<com::Ptr<com::IDispatch>>(name));
}

com::Dispatch ItemOf(const com::Dispatch& paragraphs, int32_t index) {
  return com::Dispatch(paragraphs.Call<com::Ptr<com::IDispatch>>(u"Item", index));
}

/// Whether a Word paragraph starts on one page and ends on a later one.
bool RunsOverPageEnd(const com::Dispatch& paragraph) {
  const com::Dispatch range = Required(Child(paragraph, u"Range"), "no paragraph range");
  const int32_t pageAtEnd = range.Get<int32_t>(u"Information", kActiveEndPageNumber);
  range.Call(u"Collapse");
  return range.Get<int32_t>(u"Information", kActiveEndPageNumber) != pageAtEnd;
}

/// A filled path alone in the one container of an artifact: the cell's background.
bool IsBackgroundPathArtifact(pdf::Element artifact, bool& foundPath) {
  foundPath = false;
  if (KidCountOf(artifact) != 1) return false;
  const StructKid kid = ReadStructKid(artifact, 0);
  if (!kid.IsMarkedContent()) return false;
  if (CallHost(pdf::PageEditRead::Kind, kid.content) != pdf::ContentKind::Container) return false;
  const pdf::Content content = CallHost(pdf::PageEditRead::ContainerContent, kid.content);
  if (CallHost(pdf::PageEditRead::ObjectCount, content) != 1) return false;
  const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, content, 0);
  if (CallHost(pdf::PageEditRead::Kind, object) != pdf::ContentKind::Path) return false;
  foundPath = true;
  const int32_t paint = CallHost(pdf::PageEditRead::PathPaintFlags, object);
  return (paint & (pdf::PageEditRead::kPaintFill | pdf::PageEditRead::kPaintEvenOdd)) != 0;
}

/// The cell's paragraph at a 1-based index; none past its last one, where a part continues the
/// cell's last paragraph from the page before and has no paragraph of its own to start from.
com::Dispatch ParagraphFromIndex(const com::Dispatch& paragraphs, int32_t index) {
  if (index > paragraphs.Get<int32_t>(u"Count")) return {};
  return ItemOf(paragraphs, index);
}

/// One walk of a cell part's content.
class CellContentWalk {
 public:
  CellContentWalk(TaggingContext& context, pdf::Element cellElement, uint8_t* crossesPage)
      : context_(context), cellElement_(cellElement), crossesPage_(crossesPage) {}

  com::HRESULT Run(com::Dispatch& cell, bool advanceCell, int32_t paragraphIndex) {
    com::HRESULT status = SwallowOr(ErrorKinds::Any, "TagTableCellContent", com::E_FAIL, [&] {
      FindStartParagraph(cell, advanceCell, paragraphIndex);
      return com::S_OK;
    });
    if (com::SUCCEEDED(status)) {
      if (*dynamic_ && CrossesPage()) BeginContinuedPart();
      status = WalkKids();
    }
    if (dynamic_.value_or(false)) Book();
    return status;
  }

 private:
  bool CrossesPage() const { return crossesPage_ != nullptr && *crossesPage_ != 0; }

  /// The part's first kid continues the paragraph cut at the page end: its inline shapes are
  /// filed here, since the walk skips it.
  void BeginContinuedPart() {
    skipContinuation_ = true;
    if (KidCountOf(cellElement_) == 0) return;
    const StructKid first = ReadStructKid(cellElement_, 0);
    if (first.IsElement()) ReworkInlineShapes(context_, first.element);
  }

  void FindStartParagraph(com::Dispatch& cell, bool advanceCell, int32_t paragraphIndex) {
    cell_ = cell;
    const com::Dispatch range = Required(Child(Required(cell, "no Word cell"), u"Range"), "no cell range");
    const com::Dispatch paragraphs = Required(Child(range, u"Paragraphs"), "no cell paragraphs");
    dynamic_ = IsDynamicRoute();
    if (*dynamic_) {
      paragraph_ = ParagraphFromIndex(paragraphs, paragraphIndex);
      if (paragraphIndex > kFirstParagraph) {
        const com::Dispatch previous = Required(ItemOf(paragraphs, paragraphIndex - 1), "no paragraph");
        if (RunsOverPageEnd(previous) && crossesPage_ != nullptr) *crossesPage_ = 1;
      }
    } else {
      paragraph_ = Child(paragraphs, u"First");
    }
    if (!advanceCell) return;
    const com::Dispatch next = Child(cell, u"Next");
    if (next && next.Raw() != cell.Raw()) cell = next;
  }

  com::HRESULT WalkKids() {
    com::HRESULT status = com::S_OK;
    const int32_t count = KidCountOf(cellElement_);
    for (int32_t i = 0; !com::FAILED(status) && paragraph_ && i < count; ++i) status = WalkKid(i);
    return status;
  }

  com::HRESULT WalkKid(int32_t index) {
    const StructKid kid = ReadStructKid(cellElement_, index);
    if (!kid.IsElement()) return com::S_OK;
    const pdf::Atom type = TypeOf(kid.element);
    lastType_ = type;
    const bool dynamic = *dynamic_;
    if (type == GetArtifactAtom()) {
      if (dynamic) TestBackground(kid.element);
      return com::S_OK;
    }
    if (dynamic && type == GetPAtom()) {
      if (skipContinuation_) {
        skipContinuation_ = false;
        return com::S_OK;
      }
      ++consumed_;
    }
    const bool isList = type == GetLAtom();
    const bool isTable = type == GetTableAtom();
    com::HRESULT status = com::S_OK;
    if (!dynamic || !isList) {
      uint8_t advance = isList || isTable ? 0 : 1;
      status = ApplyLayoutAttributes(context_, kid.element, paragraph_, &advance, kNoDropCapCheck,
                                     backgroundPath_ ? 1 : 0);
    }
    if (isList) WalkList(kid.element, index);
    if (isTable && !com::FAILED(status))
      status = SwallowOr(ErrorKinds::Com, "PassNestedTable", com::E_FAIL, [&] {
        PassNestedTable();
        return com::S_OK;
      });
    return status;
  }

  /// A table nested in the cell stands for all the paragraphs of its Word table, not for one:
  /// the paragraph moves on past the nested table that holds it.
  void PassNestedTable() {
    const int32_t end = NestedTableEnd();
    while (paragraph_ && StartOf(paragraph_) < end) {
      paragraph_ = Child(paragraph_, u"Next");
      if (*dynamic_) ++consumed_;
    }
  }

  /// The end of the cell's nested table that holds the current paragraph; 0 when none does.
  int32_t NestedTableEnd() const {
    const int32_t start = StartOf(paragraph_);
    const com::Dispatch tables = Required(Child(cell_, u"Tables"), "no nested tables");
    for (int32_t i = 1, n = tables.Get<int32_t>(u"Count"); i <= n; ++i) {
      const com::Dispatch range = Required(Child(ItemOf(tables, i), u"Range"), "no table range");
      if (range.Get<int32_t>(u"Start") <= start && start < range.Get<int32_t>(u"End"))
        return range.Get<int32_t>(u"End");
    }
    return 0;
  }

  static int32_t StartOf(const com::Dispatch& paragraph) {
    return Required(Child(paragraph, u"Range"), "no paragraph range").Get<int32_t>(u"Start");
  }

  /// A list that opens the part while the part before ended with one continues that list's last
  /// item: its first item was paired on the previous page.
  void WalkList(pdf::Element list, int32_t index) {
    ListWalkOptions options;
    options.registerIds = kRegisterIds;
    options.backgroundPath = backgroundPath_;
    if (*dynamic_ && (index > 0 || !Slot().flag) && context_.m_styler)
      DiscardPendingListRecord(*context_.m_styler);
    if (*dynamic_ && index == 0 && Slot().flag && CrossesPage()) {
      options.skipFirst = true;
      skipContinuation_ = false;
    }
    ProcessListItems(context_, list, paragraph_, &consumed_, options);
  }

  void TestBackground(pdf::Element artifact) {
    bool foundPath = false;
    if (IsBackgroundPathArtifact(artifact, foundPath)) backgroundPath_ = true;
    if (!foundPath) return;
    LogModuleLine(GetModuleLogger(), backgroundPath_ ? "Path In Table Cell Found as BG"
                                                     : "Path In Table Cell found, but not classified as BG");
  }

  CellSlot& Slot() {
    if (context_.m_cellRecords.size() <= context_.m_slotIndex)
      context_.m_cellRecords.resize(context_.m_slotIndex + 1);
    return context_.m_cellRecords[context_.m_slotIndex];
  }

  void Book() {
    CellSlot& slot = Slot();
    slot.flag = lastType_ == GetLAtom();
    slot.paragraphIndex += consumed_;
  }

  TaggingContext& context_;
  pdf::Element cellElement_;
  uint8_t* crossesPage_;
  std::optional<bool> dynamic_;
  com::Dispatch cell_;
  com::Dispatch paragraph_;
  pdf::Atom lastType_ = pdf::kInvalidAtom;
  int32_t consumed_ = 0;
  bool skipContinuation_ = false;
  bool backgroundPath_ = false;
};

}  // namespace

com::HRESULT TagTableCellContent(TaggingContext& context, pdf::Element cellElement, com::Dispatch& cell,
                                 bool advanceCell, int32_t paragraphIndex, uint8_t* crossesPage) {
  HostFrame frame;
  return CellContentWalk(context, cellElement, crossesPage).Run(cell, advanceCell, paragraphIndex);
}

}  // namespace vlmx
