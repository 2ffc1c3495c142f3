#include "module/tagging/rework/page_window.h"

#include <vector>

#include "module/include/hft_table.h"
#include "module/tagging/tagging_context.h"
#include "platform/com/dispatch_client.h"
#include "platform/com/error.h"
#include "platform/pdf/pdf_obj.h"

namespace vlmx {

namespace {

/// Word's GoTo: what 1 is a page, which 1 the absolute one.
constexpr int32_t kGoToPage = 1;
constexpr int32_t kGoToAbsolute = 1;
/// A last page that runs to the end of the document.
constexpr int32_t kToTheEnd = -1;
/// Word's Information item of the document's page count.
constexpr int32_t kNumberOfPagesInDocument = 4;

com::Dispatch Required(com::Dispatch object, const char* what) {
  if (!object) throw com::Error(com::E_POINTER, what);
  return object;
}

com::Dispatch Child(const com::Dispatch& parent, std::u16string_view name) {
  return com::Dispatch(parent.Get<com::Ptr<com::IDispatch>>(name));
}

/// Word's page count of the document (Information wdNumberOfPagesInDocument of the cursor).
int32_t WordPageCount(const TaggingContext& context) {
  const com::Dispatch cursor = Required(context.m_selection, "no Word cursor");
  return cursor.Get<int32_t>(u"Information", kNumberOfPagesInDocument);
}

/// Puts the Word cursor at the start of a page and takes the paragraph there.
void MoveWordCursorToPage(TaggingContext& context, int32_t page) {
  const com::Dispatch cursor = Required(context.m_selection, "no Word cursor");
  const com::Dispatch range =
      Required(com::Dispatch(cursor.Call<com::Ptr<com::IDispatch>>(u"GoTo", kGoToPage, kGoToAbsolute, page)),
               "no page range");
  context.m_wordCursor = static_cast<uint32_t>(range.Get<int32_t>(u"Start"));
  const com::Dispatch paragraphs = Required(Child(range, u"Paragraphs"), "no paragraphs");
  context.m_currentParagraph =
      Required(com::Dispatch(paragraphs.Call<com::Ptr<com::IDispatch>>(u"Item", int32_t{1})),
               "no paragraph at the cursor");
}

}  // namespace

com::HRESULT NextPageRange(TaggingContext& context, int32_t* first, int32_t* last, int32_t* cursor) {
  const std::vector<PageSpan> spans = RequestedPageSpans(context.m_pageRanges);
  const bool hasPairs = !(spans.size() == 1 && spans.front() == PageSpan{});
  const size_t pair = static_cast<size_t>(*cursor / 2);
  if (!hasPairs || *cursor < 0 || pair >= spans.size()) {
    *first = 1;
    *last = kToTheEnd;
    return com::S_OK;
  }
  *first = spans[pair].first;
  *last = spans[pair].last;
  *cursor += 2;
  return com::S_OK;
}

com::HRESULT StartPageRange(TaggingContext& context, int32_t first, int32_t last) {
  context.m_spanFirstPage = static_cast<uint32_t>(first);
  context.m_pagesSeen = 0;
  context.m_pendingParagraphs = 0;
  context.m_currentTable = 0;
  context.m_topLevelElements.clear();
  context.m_currentPage = CallHost(pdf::PdfObj::Null);
  context.m_spanLastPage = static_cast<uint32_t>(last == kToTheEnd ? WordPageCount(context) : last);
  MoveWordCursorToPage(context, first);
  return com::S_OK;
}

}  // namespace vlmx
