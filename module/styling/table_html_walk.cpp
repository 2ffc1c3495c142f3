// The walk over the exported HTML: its tables paired in order with the "Table" elements.
#include <cstring>
#include <string>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/host_frame.h"
#include "module/logging/module_logger.h"
#include "module/structmodel/struct_atoms.h"
#include "module/styling/table_style_provider.h"
#include "module/tagging/rework/structure_edits.h"

namespace vlmx {

namespace {

using tinyxml2::XMLElement;

// Logged by RecordReadBackFailure when the export cannot be loaded or holds no place to start the
// walk.
constexpr const char* kReadBackFailedLine = "DynamicPDFCreationFailureReason->SaveTableAsHTML2";
/// The text width of a Letter page without margins, for a page setup that cannot be read.
constexpr float kDefaultPageWidth = 612.0f;
/// Word's wdUndefined.
constexpr float kUndefined = 9999999.0f;

bool IsNamed(const XMLElement* element, const char* name) {
  return element != nullptr && std::strcmp(element->Name(), name) == 0;
}

// The parent of the root element is the document node, whose ToElement() is null, so climbing past
// the root gives null.
const XMLElement* ParentElement(const XMLElement* element) {
  return element->Parent() == nullptr ? nullptr : element->Parent()->ToElement();
}

bool IsTableContainer(const XMLElement* element) {
  return IsNamed(element, "div") || IsNamed(element, "td") || IsNamed(element, "th");
}

/// The `div` of `body` that the walk starts in and its first element; the div chain may hold no
/// element at all.
struct HtmlStart {
  const XMLElement* div = nullptr;
  const XMLElement* current = nullptr;
};

// Gives false when `body` or its first `div` is missing. A `div` without child elements is passed
// over for the next sibling `div`. If none of them holds an element, the result is still true with
// both fields null, which the caller takes as nothing to style and not as a failure.
bool FindStart(const tinyxml2::XMLDocument& xml, HtmlStart* start) {
  const XMLElement* root = xml.RootElement();
  const XMLElement* body = root == nullptr ? nullptr : root->FirstChildElement("body");
  start->div = body == nullptr ? nullptr : body->FirstChildElement("div");
  if (start->div == nullptr) return false;
  start->current = start->div->FirstChildElement();
  while (start->current == nullptr && start->div != nullptr) {
    start->div = start->div->NextSiblingElement("div");
    if (start->div != nullptr) start->current = start->div->FirstChildElement();
  }
  return true;
}

void RecordReadBackFailure() {
  LogModuleLine(GetModuleLogger(), kReadBackFailedLine);
  if (g_pConversionContext != nullptr)
    g_pConversionContext->SetDynamicViewFailure(dynamic_view_failure::TablesHtmlFailed);
}

com::Dispatch Child(const com::Dispatch& parent, std::u16string_view name) {
  return com::Dispatch(parent.Get<com::Ptr<com::IDispatch>>(name));
}

// `number` is a 1-based index into Word's Tables collection. A number past the count gives false
// instead of asking Word for an item that does not exist.
bool HasNestedTables(const com::Dispatch& tables, int32_t count, int32_t number) {
  if (number > count) return false;
  const com::Dispatch table(tables.Call<com::Ptr<com::IDispatch>>(u"Item", number));
  return Child(table, u"Tables").Get<int32_t>(u"Count") > 0;
}

// Keeps wdUndefined, zero and negative margins from being subtracted from the page width.
bool IsSet(float value) { return value != kUndefined && value > 0.0f; }

}  // namespace

com::HRESULT CTableStyleProvider::ApplyTableStylesFromHtml(const std::vector<pdf::Element>& tables) {
  tinyxml2::XMLDocument xml(true, tinyxml2::PRESERVE_WHITESPACE);
  // Kept for RecordRowsMismatch, which logs it. The read stands outside Swallow, so an error here
  // goes on to the caller.
  documentName_ = document_.Get<std::u16string>(u"Name");
  const int32_t loaded = LoadCleanTablesHtml(GetTablesHtmlPath(), xml);
  HtmlStart start;
  com::HRESULT result = com::S_OK;
  if (loaded != 0 || !FindStart(xml, &start)) {
    RecordReadBackFailure();
    result = com::E_FAIL;
  }
  const bool walked = Swallow(ErrorKinds::Any, "ApplyTableStylesFromHtml", [&] {
    HostFrame frame;
    // Has to come before the tables are styled, because SetTableWidthPercent measures each table
    // against textWidth_.
    ComputeTextWidth();
    if (loaded != 0 || start.current == nullptr) return;
    if (com::FAILED(StyleTablesInOrder(tables, start.div, start.current))) result = com::E_FAIL;
  });
  return walked ? result : com::E_FAIL;
}

// When the HTML tables run out before the elements, the walk starts again at the next section's
// div, so that each section's tables follow its own elements.
com::HRESULT CTableStyleProvider::StyleTablesInOrder(const std::vector<pdf::Element>& tables,
                                                     const XMLElement* div, const XMLElement* current) {
  // The cursor first stands on a plain element. The call below, with includeCurrent set, moves it
  // to the first table and accepts the start element itself if it is one.
  HtmlTableCursor cursor{current, false};
  NextHtmlTable(cursor, true);
  const com::Dispatch wordTables = Child(document_, u"Tables");
  const int32_t wordTableCount = wordTables.Get<int32_t>(u"Count");
  com::HRESULT hr = com::S_OK;
  int32_t number = 0;
  // Ends at the first table that fails, leaving the later ones unstyled. An element for which no
  // HTML table is found is passed over and does not change the result.
  for (size_t i = 0; i < tables.size() && hr == com::S_OK; ++i) {
    const pdf::Element table = tables[i];
    // Counts each list entry before its type is checked, so the number stays equal to the entry's
    // position in the list, which is used as the index of the Word table.
    ++number;
    const bool hasNested = HasNestedTables(wordTables, wordTableCount, number);
    if (TypeOf(table) != GetTableAtom()) continue;
    if (cursor.current == nullptr) {
      if (div == nullptr || (div = div->NextSiblingElement("div")) == nullptr) continue;
      cursor.current = div->FirstChildElement();
      NextHtmlTable(cursor, true);
      if (cursor.current == nullptr) continue;
    }
    // The wrapper's attributes must be written before MatchTableRows runs, because the search for
    // nested tables can overwrite wrapperAttributes_.
    if (cursor.inWrapper) {
      bool tableBorder = false;
      HandleCompositeAttributes(wrapperAttributes_, table, tableBorder, nullptr, view_);
    }
    hr = MatchTableRows(table, cursor.current, hasNested);
    if (hr == com::E_FAIL) LogModuleLine(GetModuleLogger(), "Error in table no = " + std::to_string(number));
    NextHtmlTable(cursor, false);
  }
  return hr;
}

// Leaves cursor.current null when no table is found. wrapperAttributes_ is set when a wrapped
// table is found and is not reset afterwards, so it belongs to the current table only while
// inWrapper is true.
void CTableStyleProvider::NextHtmlTable(HtmlTableCursor& cursor, bool includeCurrent) {
  if (cursor.current == nullptr) return;
  // A wrapped table has the wrapping `div` as its parent. Stepping up to that `div` lets the
  // search go on among the wrapper's siblings.
  if (cursor.inWrapper) {
    cursor.current = ParentElement(cursor.current);
    cursor.inWrapper = false;
  }
  const XMLElement* candidate = includeCurrent ? cursor.current : cursor.current->NextSiblingElement();
  const XMLElement* container = ParentElement(cursor.current);
  cursor.current = nullptr;
  if (!IsTableContainer(container)) return;
  while (cursor.current == nullptr && container != nullptr) {
    for (; candidate != nullptr; candidate = candidate->NextSiblingElement()) {
      // Looks one level deep: the table must be a direct child of the `div`, and the first such
      // table is taken.
      if (IsNamed(candidate, "div") && candidate->FirstChildElement("table") != nullptr) {
        cursor.current = candidate->FirstChildElement("table");
        wrapperAttributes_ = candidate->FirstAttribute();
        cursor.inWrapper = true;
        return;
      }
      if (IsNamed(candidate, "table")) {
        cursor.current = candidate;
        cursor.inWrapper = false;
        return;
      }
    }
    // Goes on in the next sibling `div` once a container is used up. A table cell normally has no
    // `div` sibling, so a search that started in a cell ends with that cell.
    container = container->NextSiblingElement("div");
    if (container != nullptr) candidate = container->FirstChildElement();
  }
}

void CTableStyleProvider::ComputeTextWidth() {
  // Set first and replaced at the very end, so an error in any of the reads below leaves 612. A
  // page 612 points wide with margins of 72 on both sides gives 612 - 72 - 72 = 468.
  textWidth_ = kDefaultPageWidth;
  Swallow(ErrorKinds::Any, "ComputeTextWidth", [&] {
    const com::Dispatch section(Child(document_, u"Sections").Call<com::Ptr<com::IDispatch>>(u"Item", 1));
    const com::Dispatch setup = Child(section, u"PageSetup");
    float width = setup.Get<float>(u"PageWidth");
    if (width == kUndefined || width == 0.0f) width = kDefaultPageWidth;
    const float left = setup.Get<float>(u"LeftMargin");
    if (IsSet(left)) width -= left;
    const float right = setup.Get<float>(u"RightMargin");
    if (IsSet(right)) width -= right;
    textWidth_ = width;
  });
}

}  // namespace vlmx
