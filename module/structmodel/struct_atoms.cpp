/*
 * Turns names into host atoms, so that structure types, kid kinds and dictionary names can be
 * compared as values instead of strings. MakeAtom and AtomText are the two directions and call the
 * host each time. Each getter keeps the result of MakeAtom in a function-local static, so only its
 * first successful call needs the host and later calls just return the stored value.
 */
#include "module/structmodel/struct_atoms.h"

#include "module/include/hft_table.h"
#include "platform/pdf/core_hft.h"

namespace vlmx {

// Suits names known only at run time, such as the class name that
// CStructElem::AttachAttributesAndClass passes.
pdf::Atom MakeAtom(const char* name) { return CallHost(pdf::CoreHFT::AtomFromString, name); }

// Needed where the spelling itself matters: IsHeadingAtom reads the characters, after testing for
// null.
const char* AtomText(pdf::Atom atom) { return CallHost(pdf::CoreHFT::AtomText, atom); }

// The language initialises a local static once even if threads race on the first call; the getters
// below rely on the same pattern.
pdf::Atom GetArtifactAtom() {
  static const pdf::Atom atom = MakeAtom("Artifact");
  return atom;
}

// IsBlockLevelType accepts this type with dynamic creation on or off, through a different test in
// each case.
pdf::Atom GetChartAtom() {
  static const pdf::Atom atom = MakeAtom("Chart");
  return atom;
}

pdf::Atom GetDiagramAtom() {
  static const pdf::Atom atom = MakeAtom("Diagram");
  return atom;
}

// In capitals, so not the standard type "Div"; PDF names are case-sensitive.
pdf::Atom GetDIVAtom() {
  static const pdf::Atom atom = MakeAtom("DIV");
  return atom;
}

pdf::Atom GetFigureAtom() {
  static const pdf::Atom atom = MakeAtom("Figure");
  return atom;
}

// A kind of kid, not a structure type: StructKid::IsMarkedContent compares with it.
pdf::Atom GetMCAtom() {
  static const pdf::Atom atom = MakeAtom("MC");
  return atom;
}

pdf::Atom GetPAtom() {
  static const pdf::Atom atom = MakeAtom("P");
  return atom;
}

pdf::Atom GetLAtom() {
  static const pdf::Atom atom = MakeAtom("L");
  return atom;
}

pdf::Atom GetLinkAtom() {
  static const pdf::Atom atom = MakeAtom("Link");
  return atom;
}

// StructKid::IsElement compares a kid's kind with this atom to tell child elements from content.
pdf::Atom GetStructElemAtom() {
  static const pdf::Atom atom = MakeAtom("StructElem");
  return atom;
}

pdf::Atom GetTextBoxAtom() {
  static const pdf::Atom atom = MakeAtom("TextBox");
  return atom;
}

// Counts as paragraph-like, unlike "TOC", which is block-level without being paragraph-like.
pdf::Atom GetTOCIAtom() {
  static const pdf::Atom atom = MakeAtom("TOCI");
  return atom;
}

// Block-level but not paragraph-like; the "LBody" inside it is both.
pdf::Atom GetLIAtom() {
  static const pdf::Atom atom = MakeAtom("LI");
  return atom;
}

pdf::Atom GetLBodyAtom() {
  static const pdf::Atom atom = MakeAtom("LBody");
  return atom;
}

pdf::Atom GetTOCAtom() {
  static const pdf::Atom atom = MakeAtom("TOC");
  return atom;
}

// Block-level only under dynamic creation, as are "Footer", "Watermark" and "Diagram".
pdf::Atom GetHeaderAtom() {
  static const pdf::Atom atom = MakeAtom("Header");
  return atom;
}

pdf::Atom GetFooterAtom() {
  static const pdf::Atom atom = MakeAtom("Footer");
  return atom;
}

pdf::Atom GetWatermarkAtom() {
  static const pdf::Atom atom = MakeAtom("Watermark");
  return atom;
}

pdf::Atom GetCaptionAtom() {
  static const pdf::Atom atom = MakeAtom("Caption");
  return atom;
}

pdf::Atom GetSpanAtom() {
  static const pdf::Atom atom = MakeAtom("Span");
  return atom;
}

pdf::Atom GetBaselineShiftAtom() {
  static const pdf::Atom atom = MakeAtom("BaselineShift");
  return atom;
}

// In PDF, "Center", "End" and "Justify" are values of the TextAlign layout attribute.
pdf::Atom GetCenterAtom() {
  static const pdf::Atom atom = MakeAtom("Center");
  return atom;
}

pdf::Atom GetEndAtom() {
  static const pdf::Atom atom = MakeAtom("End");
  return atom;
}

pdf::Atom GetEndIndentAtom() {
  static const pdf::Atom atom = MakeAtom("EndIndent");
  return atom;
}

// Neither "Endnote" nor "Footnote" is in the table of standard types, which has "Note" instead.
pdf::Atom GetEndnoteAtom() {
  static const pdf::Atom atom = MakeAtom("Endnote");
  return atom;
}

pdf::Atom GetFootnoteAtom() {
  static const pdf::Atom atom = MakeAtom("Footnote");
  return atom;
}

pdf::Atom GetJustifyAtom() {
  static const pdf::Atom atom = MakeAtom("Justify");
  return atom;
}

// In PDF, the owner name of an attribute object that holds layout attributes such as StartIndent,
// EndIndent and TextAlign.
pdf::Atom GetLayoutAtom() {
  static const pdf::Atom atom = MakeAtom("Layout");
  return atom;
}

// In PDF, "RB" is the base text of a ruby and "RT" the annotation text beside it.
pdf::Atom GetRBAtom() {
  static const pdf::Atom atom = MakeAtom("RB");
  return atom;
}

pdf::Atom GetRTAtom() {
  static const pdf::Atom atom = MakeAtom("RT");
  return atom;
}

pdf::Atom GetSectAtom() {
  static const pdf::Atom atom = MakeAtom("Sect");
  return atom;
}

pdf::Atom GetStartIndentAtom() {
  static const pdf::Atom atom = MakeAtom("StartIndent");
  return atom;
}

pdf::Atom GetSubscriptAtom() {
  static const pdf::Atom atom = MakeAtom("Subscript");
  return atom;
}

pdf::Atom GetSubtypeAtom() {
  static const pdf::Atom atom = MakeAtom("Subtype");
  return atom;
}

pdf::Atom GetSuperscriptAtom() {
  static const pdf::Atom atom = MakeAtom("Superscript");
  return atom;
}

// Cells and rows are not block-level for IsBlockLevelType, though "Table" and "TBody" are.
pdf::Atom GetTDAtom() {
  static const pdf::Atom atom = MakeAtom("TD");
  return atom;
}

pdf::Atom GetTHAtom() {
  static const pdf::Atom atom = MakeAtom("TH");
  return atom;
}

pdf::Atom GetTRAtom() {
  static const pdf::Atom atom = MakeAtom("TR");
  return atom;
}

pdf::Atom GetTableAtom() {
  static const pdf::Atom atom = MakeAtom("Table");
  return atom;
}

pdf::Atom GetTextAlignAtom() {
  static const pdf::Atom atom = MakeAtom("TextAlign");
  return atom;
}

pdf::Atom GetTypeAtom() {
  static const pdf::Atom atom = MakeAtom("Type");
  return atom;
}

pdf::Atom GetUnderlineAtom() {
  static const pdf::Atom atom = MakeAtom("Underline");
  return atom;
}

pdf::Atom GetUnknownAtom() {
  static const pdf::Atom atom = MakeAtom("Unknown");
  return atom;
}

pdf::Atom GetWritingModeAtom() {
  static const pdf::Atom atom = MakeAtom("WritingMode");
  return atom;
}

// The type named for CInlineShape; not a standard type.
pdf::Atom GetInlineShapeAtom() {
  static const pdf::Atom atom = MakeAtom("InlineShape");
  return atom;
}

// Not block-level, unlike the other list types "L", "LI" and "LBody".
pdf::Atom GetLblAtom() {
  static const pdf::Atom atom = MakeAtom("Lbl");
  return atom;
}

// In PDF, the action type that jumps to a destination in the same document.
pdf::Atom GetGoToAtom() {
  static const pdf::Atom atom = MakeAtom("GoTo");
  return atom;
}

pdf::Atom GetReferenceAtom() {
  static const pdf::Atom atom = MakeAtom("Reference");
  return atom;
}

}  // namespace vlmx
