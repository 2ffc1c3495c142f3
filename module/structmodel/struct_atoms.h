// The atoms of the names that the structure code compares again and again, made once per
// process. An atom lasts for the process, so a cached one is never refreshed; when making it
// throws, the next call tries again.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

/// The atom of a NUL-terminated name, made now (CoreHFT 5).
pdf::Atom MakeAtom(const char* name);

/// The text of an atom (CoreHFT 7); null for an atom without text.
const char* AtomText(pdf::Atom atom);

/// The cached atom of "Artifact".
pdf::Atom GetArtifactAtom();
/// The cached atom of "Chart".
pdf::Atom GetChartAtom();
/// The cached atom of "Diagram".
pdf::Atom GetDiagramAtom();
/// The cached atom of "DIV".
pdf::Atom GetDIVAtom();
/// The cached atom of "Figure".
pdf::Atom GetFigureAtom();
/// The cached atom of "MC".
pdf::Atom GetMCAtom();
/// The cached atom of "P".
pdf::Atom GetPAtom();
/// The cached atom of "L".
pdf::Atom GetLAtom();
/// The cached atom of "Link".
pdf::Atom GetLinkAtom();
/// The cached atom of "StructElem".
pdf::Atom GetStructElemAtom();
/// The cached atom of "TextBox".
pdf::Atom GetTextBoxAtom();
/// The cached atom of "TOCI".
pdf::Atom GetTOCIAtom();
/// The cached atom of "LI".
pdf::Atom GetLIAtom();
/// The cached atom of "LBody".
pdf::Atom GetLBodyAtom();
/// The cached atom of "TOC".
pdf::Atom GetTOCAtom();
/// The cached atom of "Header".
pdf::Atom GetHeaderAtom();
/// The cached atom of "Footer".
pdf::Atom GetFooterAtom();
/// The cached atom of "Watermark".
pdf::Atom GetWatermarkAtom();
/// The cached atom of "Caption".
pdf::Atom GetCaptionAtom();
/// The cached atom of "Span".
pdf::Atom GetSpanAtom();
/// The cached atom of "BaselineShift".
pdf::Atom GetBaselineShiftAtom();
/// The cached atom of "Center".
pdf::Atom GetCenterAtom();
/// The cached atom of "End".
pdf::Atom GetEndAtom();
/// The cached atom of "EndIndent".
pdf::Atom GetEndIndentAtom();
/// The cached atom of "Endnote".
pdf::Atom GetEndnoteAtom();
/// The cached atom of "Footnote".
pdf::Atom GetFootnoteAtom();
/// The cached atom of "Justify".
pdf::Atom GetJustifyAtom();
/// The cached atom of "Layout".
pdf::Atom GetLayoutAtom();
/// The cached atom of "RB".
pdf::Atom GetRBAtom();
/// The cached atom of "RT".
pdf::Atom GetRTAtom();
/// The cached atom of "Sect".
pdf::Atom GetSectAtom();
/// The cached atom of "StartIndent".
pdf::Atom GetStartIndentAtom();
/// The cached atom of "Subscript".
pdf::Atom GetSubscriptAtom();
/// The cached atom of "Subtype".
pdf::Atom GetSubtypeAtom();
/// The cached atom of "Superscript".
pdf::Atom GetSuperscriptAtom();
/// The cached atom of "TD".
pdf::Atom GetTDAtom();
/// The cached atom of "TH".
pdf::Atom GetTHAtom();
/// The cached atom of "TR".
pdf::Atom GetTRAtom();
/// The cached atom of "Table".
pdf::Atom GetTableAtom();
/// The cached atom of "TextAlign".
pdf::Atom GetTextAlignAtom();
/// The cached atom of "Type".
pdf::Atom GetTypeAtom();
/// The cached atom of "Underline".
pdf::Atom GetUnderlineAtom();
/// The cached atom of "Unknown".
pdf::Atom GetUnknownAtom();
/// The cached atom of "WritingMode".
pdf::Atom GetWritingModeAtom();
/// The cached atom of "InlineShape".
pdf::Atom GetInlineShapeAtom();
/// The cached atom of "Lbl".
pdf::Atom GetLblAtom();
/// The cached atom of "GoTo".
pdf::Atom GetGoToAtom();
/// The cached atom of "Reference".
pdf::Atom GetReferenceAtom();

}  // namespace vlmx
