// The paragraph tagger of the print route: each text run of the output page goes to the
// paragraph, span, list part or shape it belongs to, or is read as a marker run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/pdf/handles.h"

namespace vlmx {

class CInlineShape;
class CNonInlineShape;
class CParagraph;
class CShape;
class PageSteps;
struct ContentElementRef;
struct PageTagRecord;
struct TextRunInfo;

/// The walk mode that tries inline shapes first (the body range); any other tries floating
/// shapes first.
inline constexpr int32_t kBodyWalkMode = 0;

/// Places run `run` of the text object, or reads it as a marker. False when the run belongs to
/// no paragraph or shape (or is overprinted, or lies in a header or footer band), so the walker
/// treats it as an artifact. Clears `walkFirstContent` once a run is placed.
bool TagParagraphRun(const PageSteps& steps, PageTagRecord& record, pdf::ContentObject text, int32_t run,
                     const TextRunInfo& info, int32_t walkMode, bool& walkFirstContent);

/// Whether run `run` of `text` repeats the run `last` refers to: same object, same text (not a
/// single space) and the same font name.
bool SameRunText(const ContentElementRef& last, pdf::ContentObject text, int32_t run);

/// The first open inline shape whose box strictly holds the run's position; false for none.
bool FindInlineShapeAtRun(const PageTagRecord& record, const TextRunInfo& info, CInlineShape*& out);
/// The same for the floating shapes that are open and not matched to an outline.
bool FindFloatingShapeAtRun(const PageTagRecord& record, const TextRunInfo& info, CNonInlineShape*& out);

/// Whether the shape's box strictly holds the run's position (top-down page coordinates).
bool ShapeHoldsRun(const PageTagRecord& record, const CShape& shape, const TextRunInfo& info);

/// Splits run `run` so that each of its characters is a run of its own.
void SplitRunIntoCharacters(PageTagRecord& record, pdf::ContentObject text, int32_t run);

/// Sends a list item's run to its "Lbl" paragraph while label characters remain, else to its
/// body paragraph inside "LBody" (made on first use); `element` becomes that paragraph. Sets
/// m_runsChanged when the run holds more than the label's rest and must be split first. A
/// label run whose text could not be read leaves `element` as it is.
void RouteListItemRun(PageTagRecord& record, CParagraph*& element,
                      const std::optional<std::u16string>& runText);

/// Forgets a marker left pending by an earlier pass; called at the start of each pass.
void ResetPendingMarker();

}  // namespace vlmx
