/*
 * Keeps the state of one request's Word document and fills the parts that come from Word or from
 * the colour ids. On the print route the constructor turns index ranges into packed colour bounds,
 * from which CreateElementTables later makes its tables; on the engine route the table count stays
 * 0. Style names and paragraph positions are read from Word late-bound, by property name. The
 * destructor empties the lists of borrowed pointers before the members that own the objects are
 * destroyed.
 */
#include "module/marking/doc_prep_context.h"

#include "module/capture/watermark_records.h"
#include "module/marking/color_ids.h"
#include "module/marking/media_records.h"
#include "module/marking/transparency_record.h"
#include "module/structmodel/comment_span.h"
#include "module/structmodel/hyperlink.h"
#include "module/structmodel/lists_and_paras.h"
#include "module/structmodel/note_element.h"
#include "module/structmodel/paragraph.h"
#include "module/structmodel/section.h"
#include "module/structmodel/shapes.h"
#include "module/structmodel/table_elements.h"
#include "module/tagging/print/filled_paragraphs.h"
#include "module/workflow/dispatch_helpers.h"
#include "platform/com/dispatch_client.h"

namespace vlmx {

// These lists belong to the process, not to a context: the constructor fills them only while they
// are empty, so later requests find them filled.
std::vector<int32_t> ComplexScriptLanguageList;
std::vector<int32_t> UnderlineStyleList;
std::u16string g_strTablesHtmlPath;

namespace {

/// The first element index of each colour range, and one past the last range.
constexpr std::array<int32_t, 7> kRangeFirstIndexes = {1, 2501, 3001, 3501, 4001, 4002, 4003};
constexpr int32_t kPrintRouteTableCount = 6;
/// Subtracted from a packed range bound: the colour of the index before it (red is at least 7).
constexpr int32_t kPreviousColorStep = 4;
constexpr std::array<int32_t, 4> kComplexScriptLanguages = {1037, 1025, 1054, 1066};
constexpr std::size_t kComplexScriptReserve = 20;
constexpr int32_t kSingleUnderline = 1;
/// Word's id of the default paragraph font, and the type of character styles.
constexpr int32_t kDefaultParagraphFont = -66;
constexpr int32_t kCharacterStyle = 2;
constexpr std::size_t kMaxStyleNameLength = 60;
/// Selection.Information: page of the active end, horizontal and vertical position.
constexpr int32_t kInfoPage = 3;
constexpr int32_t kInfoHorizontal = 5;
constexpr int32_t kInfoVertical = 6;

// A style whose Linked property cannot be read counts as not linked, so the walk over the styles
// goes on instead of failing.
bool IsLinked(const com::Dispatch& style) {
  com::Variant linked;
  if (com::FAILED(DispatchGetPropertyByName(style.Raw(), u"Linked", linked.Out(), 0))) return false;
  return com::FromVariant<bool>(linked.ConvertedTo(com::VT_BOOL));
}

// Looked up by built-in id because the local name changes with Word's language; the result is
// empty when Word hands back no style object.
std::u16string DefaultStyleName(const com::Dispatch& styles) {
  const com::Dispatch fallback(styles.Get<com::Ptr<com::IDispatch>>(u"Item", kDefaultParagraphFont));
  return fallback ? fallback.Get<std::u16string>(u"NameLocal") : std::u16string();
}

}  // namespace

DocPrepContext::DocPrepContext(bool emfRoute) : emfRoute_(emfRoute) {
  if (!emfRoute_) {
    tableCount = kPrintRouteTableCount;
    for (std::size_t i = 0; i < kRangeFirstIndexes.size(); ++i)
      rangeBounds[i] = ColorFromIndex(kRangeFirstIndexes[i]);
    if (ComplexScriptLanguageList.empty()) {
      ComplexScriptLanguageList.reserve(kComplexScriptReserve);
      ComplexScriptLanguageList.assign(kComplexScriptLanguages.begin(), kComplexScriptLanguages.end());
    }
  }
  if (UnderlineStyleList.empty()) UnderlineStyleList.push_back(kSingleUnderline);
  g_strTablesHtmlPath.clear();
}

DocPrepContext::~DocPrepContext() {
  // The listed objects belong to shapes that this context deletes below; emptied first, the
  // lists are not searched for them while they go.
  tables.clear();
  lists.clear();
  tablesWithoutBodyRows.clear();
}

// The element stays owned by `sections`, so the caller must not delete it; a negative n or one
// past the end gives null.
void DocPrepContext::GetStructElem(CStructElem** out, int32_t n) const {
  *out =
      n >= 0 && static_cast<size_t>(n) < sections.size() ? sections[static_cast<size_t>(n)].get() : nullptr;
}

// Table i runs from bound i to the colour just before bound i + 1. Index 2501 is red 123, green
// 151, so table 0 ends at red 119, green 151, which is index 2500. Tables are appended, so a
// second call would add a second set.
void DocPrepContext::CreateElementTables() {
  for (int32_t i = 0; i < tableCount; ++i)
    elementTables.push_back(
        std::make_unique<CElementTable>(rangeBounds[i], rangeBounds[i + 1] - kPreviousColorStep, i, 0));
}

void DocPrepContext::CollectLinkedStyleNames() {
  const com::Dispatch styles(com::Dispatch(document).Get<com::Ptr<com::IDispatch>>(u"Styles"));
  const int32_t count = styles.Get<int32_t>(u"Count");
  const std::u16string defaultName = DefaultStyleName(styles);
  for (int32_t i = 1; i <= count; ++i) {
    const com::Dispatch style(styles.Get<com::Ptr<com::IDispatch>>(u"Item", i));
    if (!style.Get<bool>(u"InUse")) continue;
    const bool character = style.Get<int32_t>(u"Type") == kCharacterStyle;
    if (!character && !IsLinked(style)) continue;
    const std::u16string name = style.Get<std::u16string>(u"NameLocal");
    // The full name is compared before the cut. Positions in this list matter, since numbered
    // character-style markers carry them.
    if (name != defaultName) styleNames.push_back(name.substr(0, kMaxStyleNameLength));
  }
}

void DocPrepContext::RecordParagraphPosition(const com::Ptr<com::IDispatch>& selection) {
  const com::Dispatch current(selection);
  const com::Dispatch paragraphs(current.Get<com::Ptr<com::IDispatch>>(u"Paragraphs"));
  const com::Dispatch first(paragraphs.Get<com::Ptr<com::IDispatch>>(u"Item", 1));
  const std::u16string id = first.Get<std::u16string>(u"ID");
  if (id.empty()) return;
  ParagraphPositionRecord record;
  record.page = current.Get<int32_t>(u"Information", kInfoPage);
  record.x = current.Get<float>(u"Information", kInfoHorizontal);
  record.y = current.Get<float>(u"Information", kInfoVertical);
  record.key = id;
  paragraphPositions.emplace(id, record);
}

// The deleter is a plain function pointer, so code that sees only the forward declaration of
// DocPrepContext can still hold and destroy the owner.
std::unique_ptr<DocPrepContext, void (*)(DocPrepContext*)> MakeDocPrepContext(bool emfRoute) {
  return {new DocPrepContext(emfRoute), [](DocPrepContext* context) { delete context; }};
}

}  // namespace vlmx
