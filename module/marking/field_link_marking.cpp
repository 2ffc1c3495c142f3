#include "module/marking/field_link_marking.h"

#include <memory>
#include <optional>
#include <string>

#include "fmt/xchar.h"
#include "module/capture/xref_field_parser.h"
#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/marker_runs.h"
#include "module/marking/marking_settings.h"
#include "module/marking/paragraph_eligibility.h"
#include "module/marking/range_geometry.h"
#include "module/structmodel/hyperlink.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

class FieldLinkMarker {
 public:
  explicit FieldLinkMarker(DocPrepContext& context)
      : request_(marking::Request()), context_(context), document_(context.document) {}

  void Run() {
    if (!marking::CrossReferenceLinkOption(request_)) return;
    const word::Fields fields = document_.Fields();
    const int32_t n = fields.Count();
    nextNumber_ = static_cast<int32_t>(context_.hyperlinks.size());
    word::Field field;
    for (int32_t k = 1; k <= n; ++k) {
      field = k == 1 ? fields.Item(1) : field.Next();
      MarkField(field);
    }
  }

 private:
  word::Selection Selection() const { return document_.ActiveWindow().Selection(); }

  void MarkField(const word::Field& field) {
    std::u16string text;
    if (!Swallow(ErrorKinds::Com, "MarkFieldLinks", [&] { text = field.Result().Text(); }) || text.empty())
      return;
    bool isToc = false;
    const std::u16string target = ParseXRefField(document_, field, &isToc);
    if (target.empty()) return;
    word::Range bookmark;
    if (!Swallow(ErrorKinds::Com, "MarkFieldLinks", [&] {
          bookmark = field.Result().GoTo(word::WdGoToItem::Bookmark, std::nullopt, std::nullopt, target);
        }))
      return;
    if (marking::WordVersion(request_) >= marking::kWord2000) document_.UndoClear();
    bookmark.Select();
    const int32_t page = com::FromVariant<int32_t>(
        Selection().Information(word::WdInformation::ActiveEndPageNumber).ConvertedTo(com::VT_I4));
    if (!marking::InPageRange(request_, page)) return;
    bookmark.Select();
    LinkGeometry box;
    Swallow(ErrorKinds::Com, "MarkFieldLinks", [&] { GetSelectionGeometry(box, Selection()); });
    field.Select();
    const word::Selection selection = Selection();
    selection.Collapse(word::WdCollapseDirection::Start);
    if (!CanMarkParagraph(context_, selection, false, false)) return;
    RecordLink(field, page, box);
    InsertMarkerText(context_, selection, fmt::format(u"{}H", nextNumber_), kMarkerAutomaticColor);
    ++nextNumber_;
  }

  void RecordLink(const word::Field& field, int32_t page, const LinkGeometry& box) {
    auto link = std::make_unique<CHyperlink>(false);
    link->m_destinationPage = page - 1;
    link->m_secondText = field.Result().Text();
    link->m_linkKind = link_kind::CrossReference;
    link->m_geometry = box;
    context_.hyperlinks.push_back(std::move(link));
  }

  CConversionContext& request_;
  DocPrepContext& context_;
  word::Document document_;
  int32_t nextNumber_ = 0;
};

}  // namespace

void MarkFieldLinks(DocPrepContext& context) { FieldLinkMarker(context).Run(); }

}  // namespace vlmx
