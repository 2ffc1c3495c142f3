/*
 * Builds a Section from a w:sectPr element, clamping numbers to fixed ranges and falling back to
 * defaults where elements or attributes are absent. ReadSection drives the helpers, each of which
 * handles one child element, and ends with the header and footer references. Those go through the
 * relationships of the part that holds the section, and the stories they lead to are cached in the
 * shared ReadContext, so a part named by several sections is read once.
 */
#include "standins/document/read/section_reader.h"

#include <algorithm>
#include <string_view>

#include "standins/document/model/document.h"
#include "standins/document/package/limits.h"
#include "standins/document/package/part_store.h"
#include "standins/document/read/body_reader.h"
#include "standins/document/read/kept_xml.h"
#include "standins/document/read/properties_reader.h"
#include "standins/document/read/read_context.h"
#include "standins/document/read/xml_values.h"

namespace standins::document {
namespace {

using xml::Attr;

constexpr int32_t kMaxColumns = 45;
constexpr int32_t kSmallestPage = 144;   // a tenth of an inch
constexpr int32_t kLargestPage = 31680;  // 22 inches, Word's limit
constexpr int32_t kMaxCountBy = 100;
constexpr int32_t kMaxLineNumberStart = 32767;

// The fallback is clamped as well, so the result lies within 144 to 31680 twips whatever the page
// held before: 100 becomes 144 and 40000 becomes 31680.
int32_t PageLength(std::string_view value, int32_t fallback) {
  return std::clamp(xml::Twips(value).value_or(fallback), kSmallestPage, kLargestPage);
}

void ReadPage(const pugi::xml_node& sectPr, PageSetup& page) {
  if (const pugi::xml_node size = sectPr.child("w:pgSz")) {
    page.width = PageLength(Attr(size, "w:w"), page.width);
    page.height = PageLength(Attr(size, "w:h"), page.height);
    // Orientation is just a flag here; width and height stay as written and are not swapped for
    // landscape.
    page.landscape = Attr(size, "w:orient") == "landscape";
  }
  if (const pugi::xml_node margins = sectPr.child("w:pgMar")) {
    const auto margin = [&](const char* name, int32_t fallback) {
      // Unlike page lengths, margins may be negative, down to minus the largest page length. An
      // attribute that gives no length keeps the value already in the page.
      return std::clamp(xml::Twips(Attr(margins, name)).value_or(fallback), -kLargestPage, kLargestPage);
    };
    page.top = margin("w:top", page.top);
    page.right = margin("w:right", page.right);
    page.bottom = margin("w:bottom", page.bottom);
    page.left = margin("w:left", page.left);
    page.header = margin("w:header", page.header);
    page.footer = margin("w:footer", page.footer);
    page.gutter = margin("w:gutter", page.gutter);
  }
  if (const pugi::xml_node rtl = sectPr.child("w:rtlGutter"))
    page.rightGutter = Attr(rtl, "w:val") != "0" && Attr(rtl, "w:val") != "false";
}

Columns ReadColumns(const pugi::xml_node& cols) {
  Columns columns;
  if (!cols) return columns;
  // A missing count means one column; 0 is raised to 1 and 60 is cut to 45.
  columns.count = std::clamp(xml::Int32(Attr(cols, "w:num")).value_or(1), 1, kMaxColumns);
  columns.space = std::max(0, xml::Twips(Attr(cols, "w:space")).value_or(columns.space));
  // The separator is off unless the attribute is present. A word such as "true" is no number and
  // so falls back to 1, which is on; "false" would do the same, hence its separate test.
  columns.separator = cols.attribute("w:sep") && xml::Int32(Attr(cols, "w:sep")).value_or(1) != 0 &&
                      Attr(cols, "w:sep") != "false";
  // Equal width is the default when the attribute is absent, the opposite of the separator.
  columns.equalWidth = !cols.attribute("w:equalWidth") ||
                       (Attr(cols, "w:equalWidth") != "0" && Attr(cols, "w:equalWidth") != "false");
  for (const pugi::xml_node& col : cols.children("w:col")) {
    // Bounds the list however many w:col elements the file holds. The list is filled independently
    // of columns.count, so the two can differ: w:num of 3 with two w:col children gives a count of
    // 3 and two entries.
    if (columns.columns.size() >= static_cast<size_t>(kMaxColumns)) break;
    columns.columns.push_back({std::max(0, xml::Twips(Attr(col, "w:w")).value_or(0)),
                               std::max(0, xml::Twips(Attr(col, "w:space")).value_or(0))});
  }
  return columns;
}

// An absent or unknown type starts the section on the next page.
SectionStart ReadStart(std::string_view type) {
  if (type == "continuous") return SectionStart::Continuous;
  if (type == "evenPage") return SectionStart::EvenPage;
  if (type == "oddPage") return SectionStart::OddPage;
  if (type == "nextColumn") return SectionStart::NextColumn;
  return SectionStart::NextPage;
}

HeaderFooterType ReadType(std::string_view type) {
  if (type == "first") return HeaderFooterType::First;
  if (type == "even") return HeaderFooterType::Even;
  return HeaderFooterType::Default;
}

/// The story of a header or footer part, read when first named.
Story* HeaderFooterStory(ReadContext& context, const std::string& partName, StoryKind kind) {
  // A null story is a valid cached result: a part that gave no tree is remembered and not tried
  // again. The kind of the first reference decides the kind of the story, since later references
  // get the same object.
  if (const auto found = context.headerFooterParts.find(partName); found != context.headerFooterParts.end()) {
    return found->second;
  }
  Story* story = nullptr;
  if (pugi::xml_document* tree = context.parts.Xml(partName)) {
    // The story is added to the document before reading because BodyReader fills it in place;
    // FinishSegment then runs once all blocks of the body are in.
    story = &context.document.AddHeaderFooter(kind, partName);
    BodyReader reader(context, partName, *story);
    reader.ReadBlocks(tree->document_element(), story->Body(), 0);
    reader.FinishSegment(story->Body());
  }
  context.headerFooterParts[partName] = story;
  return story;
}

void ReadReferences(ReadContext& context, const std::string& partName, const pugi::xml_node& sectPr,
                    Section& section) {
  for (const pugi::xml_node& reference : sectPr.children()) {
    const std::string_view name = reference.name();
    const bool header = name == "w:headerReference";
    if (!header && name != "w:footerReference") continue;
    const Relationship* relationship = context.parts.ById(partName, Attr(reference, "r:id"));
    // An external target is not a part of the package, so there is no story to read for it. The
    // slot stays as it was.
    if (!relationship || relationship->external) continue;
    const StoryKind kind = header ? StoryKind::Header : StoryKind::Footer;
    // The enum value serves as the array index, so HeaderFooterType and the section's header and
    // footer arrays must stay in step. If two references share a type, the later one replaces the
    // earlier.
    const size_t slot = static_cast<size_t>(ReadType(Attr(reference, "w:type")));
    (header ? section.headers : section.footers)[slot] =
        HeaderFooterStory(context, relationship->target, kind);
  }
}

DocumentGrid ReadGrid(const pugi::xml_node& docGrid) {
  DocumentGrid grid;
  grid.type = Attr(docGrid, "w:type");
  grid.linePitch = std::clamp(xml::Int32(Attr(docGrid, "w:linePitch")).value_or(0), 0, xml::kLargestTwips);
  return grid;
}

LineNumberRestart ReadRestart(std::string_view value) {
  if (value == "newSection") return LineNumberRestart::NewSection;
  if (value == "continuous") return LineNumberRestart::Continuous;
  return LineNumberRestart::NewPage;
}

/// Numbering is on only where a positive countBy asks for it.
std::optional<LineNumbering> ReadLineNumbering(const pugi::xml_node& lnNumType) {
  // A countBy of -3 becomes 0 and turns numbering off, while 500 becomes 100. Reading before the
  // null check is harmless, as a null pugixml node has no attributes.
  const int32_t countBy = std::clamp(xml::Int32(Attr(lnNumType, "w:countBy")).value_or(0), 0, kMaxCountBy);
  if (!lnNumType || countBy == 0) return std::nullopt;
  LineNumbering numbering;
  numbering.countBy = countBy;
  numbering.start = std::clamp(xml::Int32(Attr(lnNumType, "w:start")).value_or(0), 0, kMaxLineNumberStart);
  // Without a readable distance the default of LineNumbering stays, rather than a distance of
  // zero.
  if (const auto distance = xml::Twips(Attr(lnNumType, "w:distance")))
    numbering.distance = std::clamp(*distance, 0, kLargestPage);
  numbering.restart = ReadRestart(Attr(lnNumType, "w:restart"));
  return numbering;
}

PageBorderPages ReadBorderPages(std::string_view display) {
  if (display == "firstPage") return PageBorderPages::First;
  if (display == "notFirstPage") return PageBorderPages::AllButFirst;
  return PageBorderPages::All;
}

std::optional<PageBorders> ReadPageBorders(const pugi::xml_node& pgBorders) {
  // No element gives an empty optional, which stays distinct from an element present without
  // borders in it.
  if (!pgBorders) return std::nullopt;
  PageBorders borders;
  borders.borders = ReadBorderSet(pgBorders);
  borders.fromPageEdge = Attr(pgBorders, "w:offsetFrom") == "page";
  borders.pages = ReadBorderPages(Attr(pgBorders, "w:display"));
  borders.behindText = Attr(pgBorders, "w:zOrder") == "back";
  return borders;
}

}  // namespace

Section ReadSection(ReadContext& context, const std::string& partName, const pugi::xml_node& sectPr) {
  Section section;
  section.source = context.kept.Whole(sectPr);
  ReadPage(sectPr, section.page);
  section.columns = ReadColumns(sectPr.child("w:cols"));
  section.start = ReadStart(Attr(sectPr.child("w:type"), "w:val"));
  section.titlePage = xml::OptionalOnOff(sectPr.child("w:titlePg")).value_or(false);
  section.bidi = xml::OptionalOnOff(sectPr.child("w:bidi")).value_or(false);
  section.verticalAlign = Attr(sectPr.child("w:vAlign"), "w:val");
  if (const pugi::xml_node numbering = sectPr.child("w:pgNumType")) {
    // Stays empty when no start number is given, so it can be told apart from a start of 0.
    section.pageNumberStart = xml::Int32(Attr(numbering, "w:start"));
    section.pageNumberFormat = Attr(numbering, "w:fmt");
  }
  section.grid = ReadGrid(sectPr.child("w:docGrid"));
  section.lineNumbering = ReadLineNumbering(sectPr.child("w:lnNumType"));
  section.pageBorders = ReadPageBorders(sectPr.child("w:pgBorders"));
  ReadReferences(context, partName, sectPr, section);
  return section;
}

}  // namespace standins::document
