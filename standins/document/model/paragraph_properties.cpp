/*
 * Lays one set of paragraph properties over another: what the upper set holds wins, and what it
 * leaves unset keeps the lower value. Most members go through the Take overloads, while indents,
 * tab stops and mark formatting have merge rules of their own. Callers build effective formatting
 * by applying layers from weakest to strongest. The members `edited`, `unknown` and `source` are
 * not carried over, as they belong to the element a set was read from.
 */
#include "standins/document/model/paragraph_properties.h"

#include <algorithm>

namespace standins::document {
namespace {

template <typename T>
void Take(std::optional<T>& into, const std::optional<T>& from) {
  // The test is for presence, not truth, so keepNext set to false still replaces an inherited
  // true.
  if (from) into = from;
}

template <typename T>
void Take(HeapOptional<T>& into, const HeapOptional<T>& from) {
  if (from) into = from;
}

void Take(Indentation& into, const Indentation& from) {
  for (auto [a, b] : {std::pair{&into.left, &from.left},
                      {&into.right, &from.right},
                      {&into.firstLine, &from.firstLine},
                      {&into.hanging, &from.hanging},
                      {&into.leftChars, &from.leftChars},
                      {&into.rightChars, &from.rightChars},
                      {&into.firstLineChars, &from.firstLineChars},
                      {&into.hangingChars, &from.hangingChars}}) {
    Take(*a, *b);
  }
  // First-line and hanging indents exclude each other: the later one written wins.
  if (from.firstLine) into.hanging.reset();
  // A hanging indent of 360 laid over a first-line indent of 720 leaves just the hanging one.
  // Without the reset both would remain set.
  if (from.hanging) into.firstLine.reset();
}

void Take(Spacing& into, const Spacing& from) {
  Take(into.before, from.before);
  Take(into.after, from.after);
  Take(into.line, from.line);
  Take(into.lineRule, from.lineRule);
  Take(into.beforeLines, from.beforeLines);
  Take(into.afterLines, from.afterLines);
  Take(into.beforeAutospacing, from.beforeAutospacing);
  Take(into.afterAutospacing, from.afterAutospacing);
}

/// Stops of `over` replace those at the same place; "clear" removes an inherited stop.
void MergeTabs(std::vector<TabStop>& into, const std::vector<TabStop>& over) {
  for (const TabStop& stop : over) {
    // Stops at 720 and 1440, overlaid with "clear" at 720 and a new stop at 2880, become 1440 and
    // 2880. The "clear" entry is not stored itself.
    std::erase_if(into, [&](const TabStop& old) { return old.positionTwips == stop.positionTwips; });
    if (stop.alignment != "clear") into.push_back(stop);
  }
  // New stops were appended, so the order by position has to be restored.
  std::sort(into.begin(), into.end(),
            [](const TabStop& a, const TabStop& b) { return a.positionTwips < b.positionTwips; });
}

}  // namespace

void ParagraphProperties::OverlayWith(const ParagraphProperties& over) {
  Take(styleId, over.styleId);
  Take(justification, over.justification);
  Take(indentation, over.indentation);
  Take(spacing, over.spacing);
  for (auto [into, from] : {std::pair{&keepNext, &over.keepNext},
                            {&keepLines, &over.keepLines},
                            {&pageBreakBefore, &over.pageBreakBefore},
                            {&widowControl, &over.widowControl},
                            {&bidi, &over.bidi},
                            {&contextualSpacing, &over.contextualSpacing},
                            {&suppressLineNumbers, &over.suppressLineNumbers},
                            {&suppressAutoHyphens, &over.suppressAutoHyphens},
                            {&snapToGrid, &over.snapToGrid}}) {
    Take(*into, *from);
  }
  // The reference is replaced as a whole: numId and level are not merged separately.
  Take(numbering, over.numbering);
  Take(outlineLevel, over.outlineLevel);
  MergeTabs(tabs, over.tabs);
  Take(borders, over.borders);
  Take(shading, over.shading);
  Take(frame, over.frame);
  Take(textAlignment, over.textAlignment);
  if (over.markProperties) {
    // Mark formatting merges property by property, so an empty set is made first to receive it;
    // assigning the upper set would lose what lower layers gave the mark.
    if (!markProperties) markProperties = CharacterProperties{};
    markProperties->OverlayWith(*over.markProperties);
  }
}

}  // namespace standins::document
