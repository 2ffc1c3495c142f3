// StyleElement: one element's dynamic-view styling from the Word paragraph behind it.
#include <string>

#include "module/include/hft_table.h"
#include "module/include/host_error.h"
#include "module/include/host_frame.h"
#include "module/logging/feature_flag.h"
#include "module/logging/feature_flags.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/structmodel/struct_type_predicates.h"
#include "module/styling/cell_writing_mode.h"
#include "module/styling/dynamic_view_style.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/styling/element_styling_state.h"
#include "module/styling/equation_paragraphs.h"
#include "module/styling/paragraph_decorations.h"
#include "module/styling/struct_kid_index.h"
#include "module/styling/word_values.h"
#include "module/tagging/rework/structure_edits.h"
#include "platform/pdf/struct_write.h"
#include "platform/word/font.h"

namespace vlmx {

namespace {

/// Word's wrapping types of floating shapes that text flows around.
constexpr int32_t kWrapSquare = 0, kWrapTight = 1, kWrapThrough = 2, kWrapTopBottom = 4;
/// Word's paragraph alignments.
constexpr int32_t kAlignCenter = 1, kAlignRight = 2, kAlignJustify = 3;
/// Word's "undefined" underline is kWordMixed; any other non-zero value underlines.
constexpr int32_t kNoUnderline = 0;

/// The class of an element whose drawn decorations the formatting does not explain.
constexpr const char* kRasterizeClass = "vlmx-rasterize";

// Whether Run goes on after the pending check; Stop leaves the element unstyled and the pending
// mark set.
enum class Deferral { GoOn, Stop };

bool IsHeadingType(pdf::Atom type) { return IsHeadingAtom(type); }

// Any other type, such as Word's 7 for an inline shape, gives false.
bool IsWrappedShape(const com::Dispatch& shape) {
  const int32_t wrap =
      com::Dispatch(shape.Get<com::Ptr<com::IDispatch>>(u"WrapFormat")).Get<int32_t>(u"Type");
  return wrap == kWrapSquare || wrap == kWrapTight || wrap == kWrapThrough || wrap == kWrapTopBottom;
}

// A null ShapeRange counts as no shapes. Word collections are indexed from 1, hence the loop from
// 1 to count; the first wrapped shape ends it.
bool HoldsWrappedShape(const word::Range& range) {
  const com::Dispatch shapes(range.Get<com::Ptr<com::IDispatch>>(u"ShapeRange"));
  if (!shapes) return false;
  const int32_t count = shapes.Get<int32_t>(u"Count");
  for (int32_t i = 1; i <= count; ++i) {
    if (IsWrappedShape(com::Dispatch(shapes.Call<com::Ptr<com::IDispatch>>(u"Item", i)))) return true;
  }
  return false;
}

// Gives exactly one alignment flag. Left and the alignments not named here, such as Word's
// distributed one, fall to kLeft.
TextStyleFlags AlignmentFlags(int32_t alignment) {
  switch (alignment) {
    case kAlignCenter:
      return TextStyleFlag::kCenter;
    case kAlignRight:
      return TextStyleFlag::kRight;
    case kAlignJustify:
      return TextStyleFlag::kJustify;
    default:
      return TextStyleFlag::kLeft;
  }
}

// Word answers for the active end of the range, so a range across a section break gives the
// section at that end.
int32_t SectionOf(const word::Range& range) {
  return range.Get<int32_t>(u"Information",
                            static_cast<int32_t>(word::WdInformation::ActiveEndSectionNumber));
}

/// The steps of one StyleElement call.
class ElementStyling {
 public:
  ElementStyling(CDynamicViewStyler& styler, ElementStylingState& state, word::Paragraph& paragraph,
                 const ParagraphMaps& maps, BorderedGroupSink* groups)
      : styler_(styler), state_(state), paragraph_(paragraph), maps_(maps), groups_(groups) {}

  // The order of the steps matters. The alignment assigns the flags, so it precedes the steps that
  // add to them; the label offset must be known before tabs and formatted runs are collected; and
  // `accounted` has to be filled from the character formatting before Decorate and the rasterising
  // step compare it with `engineCount`.
  void Run(uint8_t& continueFlag, int32_t& counter) {
    state_.type = TypeOf(state_.element);
    // An empty paragraph or a table element is left as it is, and a pending mark stays for the
    // next call.
    if (!paragraph_ || state_.type == GetTableAtom()) return;
    if (ResolveDeferral(continueFlag) == Deferral::Stop) return;
    // Done before the list checks, so a heading or "P" in a cell gets its writing mode even when
    // its list paragraph is turned away below.
    if (state_.inTableCell && (state_.type == GetPAtom() || IsHeadingType(state_.type)))
      ApplyVerticalWritingMode(state_.element, styler_.dynamicView, styler_.pdfDocument);
    state_.range = paragraph_.Range();
    state_.isList = state_.range.ListParagraphs().Count() > 0;
    if (state_.isList && !ListParagraphMayBeStyled()) return;
    const int32_t alignment = static_cast<int32_t>(paragraph_.Alignment());
    state_.flags = AlignmentFlags(alignment);
    IndentAndListLevel(alignment);
    // May move the caller's paragraph and counter forward. The run collectors below then read the
    // paragraph it ends on, while `state_.range` stays the one taken above.
    ConsumeEquationParagraphs(styler_, state_.element, paragraph_, counter);
    ReadLabelOffset();
    styler_.CollectLineBreakRuns(paragraph_, maps_.lineBreaks);
    styler_.CollectTabRuns(paragraph_, state_.element, maps_.tabs, state_.labelOffset);
    ReadCharacterFormatting();
    Decorate();
    MarkUnexplainedForRasterizing();
    WriteStyle();
    if (!styler_.runRecords.empty()) styler_.ApplyPendingRunRecords(state_.element);
  }

 private:
  // Settles a mark that ListParagraphMayBeStyled set in an earlier call. For example, after a
  // pending "LBody", a "P" clears the mark and is styled with continueFlag 1, while another
  // "LBody" whose "LI" has no label first is stopped with continueFlag 0.
  Deferral ResolveDeferral(uint8_t& continueFlag) {
    if (styler_.pendingParagraph == 0) return Deferral::GoOn;
    if (state_.type != styler_.pendingType) {
      continueFlag = 1;
      styler_.pendingParagraph = 0;
      return Deferral::GoOn;
    }
    // The same type again, but not a list body: the layout is marked complex, the element is still
    // styled, and the mark stays set.
    if (state_.type != GetLBodyAtom()) {
      styler_.complexLayout = 1;
      return Deferral::GoOn;
    }
    // A body with no parent, or one whose item begins with a label, ends the wait like a change of
    // type does.
    const pdf::Element item = ParentOf(state_.element);
    if (item.IsNone() || styler_.FirstKidIsLabel(item)) {
      continueFlag = 1;
      styler_.pendingParagraph = 0;
      return Deferral::GoOn;
    }
    continueFlag = 0;
    return Deferral::Stop;
  }

  // Decides whether a list paragraph gets a style. A wrapped shape also records the element's
  // type, which ResolveDeferral compares with the next element's; a paragraph across columns marks
  // the layout complex instead.
  bool ListParagraphMayBeStyled() {
    if (HoldsWrappedShape(state_.range)) {
      styler_.pendingParagraph = 1;
      styler_.pendingType = state_.type;
      return false;
    }
    // Asking Word for the section is a call into its object model, so it is made only when there
    // are multi-column sections to compare with.
    if (!styler_.multiColumnSections.empty()) {
      const int32_t section = SectionOf(state_.range);
      if (styler_.multiColumnSections.count(section) != 0 &&
          styler_.ParagraphSpansColumns(paragraph_, section)) {
        styler_.complexLayout = 1;
        return false;
      }
    }
    return styler_.DisableListStyling == 0;
  }

  // Horizontal indentation is skipped for list bodies and in table cells; the list level is
  // assigned to list paragraphs wherever they stand.
  void IndentAndListLevel(int32_t alignment) {
    if (state_.type != GetLBodyAtom() && !state_.inTableCell)
      styler_.AddHorizontalIndentationInfo(paragraph_, &state_.info, &state_.flags, state_.element,
                                           alignment);
    if (!state_.isList) return;
    styler_.AssignListLevel(state_.flags, state_.element, paragraph_);
    // Drops the alignment from list elements other than headings, after AssignListLevel has been
    // given it. A centred "LBody" thus reaches WriteStyle without kCenter, and with just the
    // character flags added later.
    if (!IsHeadingType(state_.type)) state_.flags = 0;
  }

  // Word's range text leaves out an automatic list label, so run positions are shifted by its
  // length and one separator. The label "1." gives 2 + 1 = 3; an empty label gives 0, and an
  // "LBody" keeps the initial 0.
  void ReadLabelOffset() {
    if (!state_.isList || state_.type == GetLBodyAtom()) return;
    const std::u16string label = state_.range.ListFormat().ListString();
    state_.labelOffset = label.empty() ? 0 : static_cast<int32_t>(label.size()) + 1;
  }

  // With `counted`, the lines of the runs found are added to `accounted`; otherwise a null pointer
  // is passed and no lines are counted.
  void CollectRuns(TextStyleFlags kind, bool counted) {
    styler_.CollectFormattedRuns(paragraph_, kind, state_.labelOffset, counted ? &state_.accounted : nullptr,
                                 maps_);
  }

  // Word answers kWordMixed when part of the range has a format, which calls for a search that
  // yields runs, and kWordTrue when all of it has, which needs just a flag on the element.
  void ReadCharacterFormatting() {
    const word::Font font = state_.range.Font();
    const int32_t superscript = font.Get<int32_t>(u"Superscript");
    if (superscript == kWordMixed)
      CollectRuns(TextStyleFlag::kSuperscript, false);
    else if (superscript == kWordTrue)
      state_.flags |= TextStyleFlag::kSuperscript;
    // Without engine decorations, underline and strikethrough are not read, and neither flags nor
    // runs arise from them.
    if (state_.engineCount > 0) ReadDrawnDecorations(font);
    const int32_t subscript = font.Get<int32_t>(u"Subscript");
    if (subscript == kWordMixed)
      CollectRuns(TextStyleFlag::kSubscript, false);
    else if (subscript == kWordTrue)
      state_.flags |= TextStyleFlag::kSubscript;
    // A cell background explains one decoration for each text line, so an element of three lines
    // adds 3.
    if (state_.cellBackground) state_.accounted += state_.LineCount();
  }

  // Formatting over the whole paragraph explains one decoration per line and kind. Two lines,
  // underlined and struck through, add 2 + 2 = 4, so an `engineCount` of 4 leaves nothing
  // unexplained.
  void ReadDrawnDecorations(const word::Font& font) {
    const int32_t underline = font.Get<int32_t>(u"Underline");
    if (underline == kWordMixed) {
      CollectRuns(TextStyleFlag::kUnderline, true);
    } else if (underline != kNoUnderline) {
      state_.accounted += state_.LineCount();
      state_.flags |= TextStyleFlag::kUnderline;
    }
    const int32_t strike = font.Get<int32_t>(u"StrikeThrough");
    if (strike == kWordMixed) {
      CollectRuns(TextStyleFlag::kStrikethrough, true);
    } else if (strike == kWordTrue) {
      state_.accounted += state_.LineCount();
      state_.flags |= TextStyleFlag::kStrikethrough;
    }
  }

  // Shading goes first and highlight is tried only if decorations remain unexplained after it, so
  // the second test must be made afresh. In a cell with a background, shading needs a non-zero
  // `engineFlag`. Borders do not depend on the counts.
  void Decorate() {
    if (state_.HasUnexplainedDecorations() && (!state_.cellBackground || state_.engineFlag != 0))
      StyleParagraphShading(styler_, state_);
    if (state_.HasUnexplainedDecorations()) StyleParagraphHighlight(styler_, state_, paragraph_, maps_);
    if (!state_.inTableCell && (state_.type == GetPAtom() || IsHeadingType(state_.type)))
      StyleParagraphBorders(styler_, state_, paragraph_, groups_);
  }

  /// Drawn decorations that the formatting does not explain: check boxes drawn as paths are cut
  /// out first; the element is marked for rasterising whatever they explained.
  void MarkUnexplainedForRasterizing() {
    if (!state_.HasUnexplainedDecorations()) return;
    static CachedFeatureFlag checkboxes{flags::EnableCheckboxDetection};
    if (checkboxes.Enabled())
      styler_.IsolateCheckboxPaths(state_.element, &state_.accounted, state_.engineCount);
    CallHost(pdf::StructWrite::AddClass, state_.element, MakeAtom(kRasterizeClass));
  }

  // An element without a dynamic-view style gets none of the collected flags or indentation.
  void WriteStyle() {
    const pdf::ViewStyle style = GetDynamicViewStyle(state_.element, styler_.dynamicView);
    if (!style.IsNone()) styler_.ApplyTextStyles(state_.element, style, state_.flags, &state_.info, 0);
  }

  CDynamicViewStyler& styler_;
  ElementStylingState& state_;
  word::Paragraph& paragraph_;
  const ParagraphMaps& maps_;
  BorderedGroupSink* groups_;
};

// With no map, or no entry for the element, both values stay 0; the drawn-decoration, shading,
// highlight and rasterising steps then do nothing.
void ReadEngineCount(const CDynamicViewStyler& styler, ElementStylingState& state) {
  if (styler.engineCounts == nullptr) return;
  const auto found = styler.engineCounts->find(EngineKeyOf(state.element));
  if (found == styler.engineCounts->end()) return;
  state.engineCount = static_cast<int32_t>(found->second.value);
  state.engineFlag = found->second.extra;
}

}  // namespace

// The state is new for each call. What carries over between elements lives in the styler, such as
// the pending mark, the equation counter and the run records.
void CDynamicViewStyler::StyleElement(pdf::Element element, word::Paragraph& paragraph, uint8_t& continueFlag,
                                      int32_t& counter, StyleElementPlace place, const ParagraphMaps& maps,
                                      BorderedGroupSink* borderedParagraphs) {
  ElementStylingState state;
  state.element = element;
  state.inTableCell = place.inTableCell;
  state.cellBackground = place.cellBackground;
  ReadEngineCount(*this, state);
  TryHostStep("StyleElement", [&] {
    ElementStyling(*this, state, paragraph, maps, borderedParagraphs).Run(continueFlag, counter);
  });
}

// Merging must come before applying, and clearing comes last so that the next element does not
// receive these records.
void CDynamicViewStyler::ApplyPendingRunRecords(pdf::Element element) {
  MergeRunRecords();
  ApplyTextRunRecords(element);
  ClearRunRecords();
}

}  // namespace vlmx
