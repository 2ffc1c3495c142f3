// Whether paragraphs and marked content hold nothing but white space, and heading types.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

/// Whether an element is a paragraph ("P" or "Normal"; a heading when allowed; a "Span" when
/// allowed) whose text is white space only. Nested spans are allowed; any other nested element
/// is not. A host error ends the walk with the answer as it stood.
bool IsWhitespaceOnlyParagraph(pdf::Element element, bool allowHeadings, bool allowSpans);

/// Whether an element's type is exactly H1 to H9 (not H, not H10).
bool MatchesHeadingPattern(pdf::Element element);

/// Whether an element's type is "P" or matches the heading pattern.
bool IsParagraphOrHeading(pdf::Element element);

/// Whether a marked-content container holds white-space text only (and, when allowed, objects
/// that are not text). False for an object that is no container.
bool IsWhitespaceOnlyContainer(pdf::ContentObject container, bool allowNonText);

}  // namespace vlmx
