// The collections and formats a Range or Selection hands out, and its character values.
#include <algorithm>
#include <string>

#include "platform/word/constants.h"
#include "standins/document/model/document.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/resolve.h"
#include "standins/document/model/story.h"
#include "standins/document/model/table.h"
#include "standins/word/bookmarks/bookmarks.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/language.h"
#include "standins/word/document/document.h"
#include "standins/word/fields/fields.h"
#include "standins/word/fields/hyperlinks.h"
#include "standins/word/find/find.h"
#include "standins/word/font/run_formatting.h"
#include "standins/word/formats/borders.h"
#include "standins/word/lists/lists.h"
#include "standins/word/math/omaths.h"
#include "standins/word/notes/notes.h"
#include "standins/word/paragraphs/paragraph_format.h"
#include "standins/word/range/span_object.h"
#include "standins/word/range/words.h"
#include "standins/word/sections/sections.h"
#include "standins/word/shapes/frames.h"
#include "standins/word/shapes/shapes.h"
#include "standins/word/styles/style_values.h"
#include "standins/word/tables/tables.h"

namespace standins::word {
namespace {

/// Word's highlight colour index (WdColorIndex) of the file's highlight names.
int32_t HighlightIndexOf(const std::optional<std::string>& highlight) {
  // The position in this array is the returned index, so the order must not change: "yellow" is
  // entry 7 and returns 7.
  static const char* const kNames[] = {"none",     "black",     "blue",        "cyan",    "green",
                                       "magenta",  "red",       "yellow",      "white",   "darkBlue",
                                       "darkCyan", "darkGreen", "darkMagenta", "darkRed", "darkYellow",
                                       "darkGray", "lightGray"};
  const std::string name = highlight.value_or("none");
  for (size_t i = 0; i < std::size(kNames); ++i) {
    if (name == kNames[i]) return static_cast<int32_t>(i);
  }
  // An unknown name gives the same index as "none".
  return 0;
}

/// The text direction of a cell as WdTextOrientation.
int32_t OrientationOfCell(const document::Cell* cell) {
  // A null cell means the paragraph is in no table; it reads as horizontal, like a cell that sets
  // no direction.
  if (cell == nullptr || !cell->properties.textDirection)
    return static_cast<int32_t>(::word::WdTextOrientation::Horizontal);
  const std::string& direction = *cell->properties.textDirection;
  if (direction == "btLr") return static_cast<int32_t>(::word::WdTextOrientation::Upward);
  if (direction == "tbRl" || direction == "tbRlV")
    return static_cast<int32_t>(::word::WdTextOrientation::Downward);
  return static_cast<int32_t>(::word::WdTextOrientation::Horizontal);
}

/// The common value of the runs of a span, or kUndefined; the walk stops at the first run that
/// differs.
template <typename Read>
int32_t CommonOfRuns(DocumentState& document, const Span& span, Read read) {
  // A collapsed span holds no run to read, so it is widened to the one position after it: [5, 5)
  // is read as [5, 6).
  const int32_t end = span.Collapsed() ? span.Start() + 1 : span.End();
  std::optional<int32_t> common;
  bool mixed = false;
  VisitRunsOf(document.Model(), span.Story(), span.Start(), end,
              [&](const document::CharacterProperties& run) {
                const int32_t value = read(run);
                // The comparison must come before common is overwritten. For runs reading 7, 7, 0
                // the third sets mixed, and returning false ends the walk there.
                mixed = common && *common != value;
                common = value;
                return !mixed;
              });
  // kUndefined also comes back when no run was visited, since common is then still empty.
  return mixed ? ::word::kUndefined : common.value_or(::word::kUndefined);
}

// Lets callers tell whether positions can be used as main story positions; header or note
// positions count from the start of their own story.
const document::Story* MainOrNull(DocumentState& document, const Span& span) {
  return &span.Story() == &document.Model().Main() ? &span.Story() : nullptr;
}

}  // namespace

// Spans with runs in different languages give kUndefined through CommonOfRuns.
int32_t SpanObject::LanguageID() {
  return CommonOfRuns(State(), Target(),
                      [](const document::CharacterProperties& run) { return LanguageIdOf(run); });
}

void SpanObject::SetLanguageID(int32_t language) {
  const std::string tag = TagOfLcid(language);
  // Checked before any run is touched, so an unknown language leaves the document unchanged.
  if (tag.empty()) Fail(kValueOutOfRange, "no such language");
  Span& span = Target();
  State().Editor().Format(span.Story(), span.Start(), span.End(), [&tag](document::CharacterProperties& run) {
    // A run keeps two languages. Right-to-left and complex script runs take the tag in
    // bidiLanguage and leave language alone; other runs do the reverse. One call over mixed text
    // can therefore write both fields, each on its own runs.
    if (run.rightToLeft.value_or(false) || run.complexScript.value_or(false)) {
      run.bidiLanguage = tag;
    } else {
      run.language = tag;
    }
  });
}

int32_t SpanObject::Orientation() {
  State();
  const Span& span = Target();
  // Only the paragraph at the start counts, even when the span reaches into other cells.
  return OrientationOfCell(span.Story().Locate(span.Start()).paragraph->ContainingCell());
}

// Gives an empty variant when the first and last paragraphs differ in style, or when the first
// resolves to none.
com::Variant SpanObject::Style() {
  DocumentState& document = State();
  const Span& span = Target();
  const document::Paragraph& first = *span.Story().Locate(span.Start()).paragraph;
  // The end is exclusive, so the last character is at End - 1. For [5, 10) this looks up 9, not
  // the paragraph that may begin at 10. The maximum keeps a collapsed span at its own start: [5,
  // 5) looks up 5 rather than 4.
  const auto last = span.Story().Locate(std::max(span.Start(), span.End() - 1)).paragraph;
  const document::Style* style = document::ParagraphStyleOf(document.Model(), first);
  // Styles are compared by address, so two paragraphs match only when both resolve to the same
  // Style object of the model.
  if (last != &first && document::ParagraphStyleOf(document.Model(), *last) != style) return com::Variant();
  return style != nullptr ? StyleVariant(Shared(), *style) : com::Variant();
}

com::Ptr<com::IDispatch> SpanObject::Words() {
  State();
  const Span& span = Target();
  // The word class is needed because inside this method the name Words means the member function,
  // which hides the type. The same holds for the other collections made this way below.
  return com::Make<class Words>(Shared(), span.Story(), span.Start(), span.End());
}

void SpanObject::SetStyle(const com::Variant& style) {
  DocumentState& document = State();
  Span& span = Target();
  // StyleNamed runs while the arguments are evaluated, so the name is looked up before ApplyStyle
  // begins its work.
  ApplyStyle(document, span.Story(), span.Start(), span.End(), StyleNamed(document, style));
}

// Text without a highlight reads as 0. A span that is partly yellow and partly plain yields 7 and
// 0, and so kUndefined.
int32_t SpanObject::HighlightColorIndex() {
  return CommonOfRuns(State(), Target(), [](const document::CharacterProperties& run) {
    return HighlightIndexOf(run.highlight);
  });
}

// The comma operator runs State() first and discards its result. *this is a plain reference that
// does not keep the object alive by itself; the pointer from Self() is passed along with it.
com::Ptr<com::IDispatch> SpanObject::Find() { return (State(), com::Make<class Find>(Self(), *this)); }

com::Ptr<com::IDispatch> SpanObject::ParagraphFormat() {
  const Span& span = (State(), Target());
  // Start and end are passed as plain numbers taken now, so a later move of this span does not
  // change the positions handed over here.
  return NewParagraphFormat(
      std::make_shared<ParagraphSpanFormat>(Shared(), span.Story(), span.Start(), span.End()), Self());
}

com::Ptr<com::IDispatch> SpanObject::ListFormat() {
  const Span& span = (State(), Target());
  // Describes the paragraph at the start only; later paragraphs of the span are not consulted.
  return com::Make<class ListFormat>(Shared(), *span.Story().Locate(span.Start()).paragraph);
}

com::Ptr<com::IDispatch> SpanObject::ListParagraphs() {
  Span& span = (State(), Target());
  return NewListParagraphs(Shared(), span.Story(), span.Start(), span.End());
}

com::Ptr<com::IDispatch> SpanObject::Sections() {
  DocumentState& document = State();
  const Span& span = Target();
  // In other stories the span's positions do not refer to the main text, so they are replaced by 0
  // and 0 instead of being looked up among the sections.
  if (MainOrNull(document, span) == nullptr) return com::Make<class Sections>(Shared(), 0, 0);
  return NewSections(Shared(), span.Start(), span.End());
}

com::Ptr<com::IDispatch> SpanObject::Fields() {
  Span& span = (State(), Target());
  return NewFields(Shared(), span.Story(), span.Start(), span.End());
}

com::Ptr<com::IDispatch> SpanObject::Hyperlinks() {
  Span& span = (State(), Target());
  return NewHyperlinks(Shared(), span.Story(), span.Start(), span.End());
}

com::Ptr<com::IDispatch> SpanObject::Bookmarks() {
  Span& span = (State(), Target());
  return com::Make<class Bookmarks>(Shared(), &span.Story(), span.Start(), span.End());
}

com::Ptr<com::IDispatch> SpanObject::Footnotes() {
  Span& span = (State(), Target());
  // The flag picks the kind of note: false for footnotes here, true for endnotes below.
  return NewNotes(Shared(), false, &span.Story(), span.Start(), span.End());
}

com::Ptr<com::IDispatch> SpanObject::Endnotes() {
  Span& span = (State(), Target());
  return NewNotes(Shared(), true, &span.Story(), span.Start(), span.End());
}

com::Ptr<com::IDispatch> SpanObject::Comments() {
  Span& span = (State(), Target());
  return NewComments(Shared(), &span.Story(), span.Start(), span.End());
}

com::Ptr<com::IDispatch> SpanObject::Tables() {
  Span& span = (State(), Target());
  return NewTables(Shared(), span.Story(), span.Start(), span.End());
}

com::Ptr<com::IDispatch> SpanObject::Cells() {
  Span& span = (State(), Target());
  return NewSpanCells(Shared(), span.Story(), span.Start(), span.End());
}

com::Ptr<com::IDispatch> SpanObject::Rows() {
  Span& span = (State(), Target());
  return NewSpanRows(Shared(), span.Story(), span.Start(), span.End());
}

com::Ptr<com::IDispatch> SpanObject::Columns() {
  Span& span = (State(), Target());
  return NewSpanColumns(Shared(), span.Story(), span.Start(), span.End());
}

com::Ptr<com::IDispatch> SpanObject::InlineShapes() {
  Span& span = (State(), Target());
  return NewInlineShapes(Shared(), span.Story(), span.Start(), span.End());
}

com::Ptr<com::IDispatch> SpanObject::OMaths() {
  Span& span = (State(), Target());
  return NewOMaths(Shared(), span.Story(), span.Start(), span.End());
}

// The parent is the document object, made the same way as in Document(), not the paragraph or
// story around the span.
com::Ptr<com::IDispatch> SpanObject::Parent() { return (State(), NewDocumentObject(Shared())); }

com::Ptr<com::IDispatch> SpanObject::ShapeRange() {
  Span& span = (State(), Target());
  return NewShapeRange(Shared(), span.Story(), span.Start(), span.End());
}

com::Ptr<com::IDispatch> SpanObject::Frames() {
  Span& span = (State(), Target());
  return NewFrames(Shared(), span.Story(), span.Start(), span.End());
}

com::Ptr<com::IDispatch> SpanObject::PageSetup() {
  DocumentState& document = State();
  const Span& span = Target();
  // A span outside the main story uses position 0, because its own start would be misread as a
  // place in the main text. A header span starting at 12 thus asks for the page setup at 0.
  return NewPageSetup(Shared(), MainOrNull(document, span) != nullptr ? span.Start() : 0);
}

com::Ptr<com::IDispatch> SpanObject::Shading() {
  DocumentState& document = State();
  const Span& span = Target();
  // The paragraph at the start decides; the shading of later paragraphs is not read.
  const document::Paragraph& paragraph = *span.Story().Locate(span.Start()).paragraph;
  // The paragraph's own shading, else the shading that all of the range's text carries.
  const auto own = document::ResolvedParagraphProperties(document.Model(), paragraph).shading;
  // Paragraph shading wins as soon as it resolves to a value, and the runs are then never
  // examined.
  if (own) return com::Make<class Shading>(*own);
  return com::Make<class Shading>(
      UniformRunShading(document.Model(), span.Story(), span.Start(), span.End()));
}

}  // namespace standins::word
