// The fix-ups of shape elements after the structure pass: shapes move to the paragraph they are
// anchored to, header and footer shapes leave the tree, shapes of a text box go into it, and
// captions go under their table or figure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// Goes through the shape elements by shape key: a key of a header or footer shape takes its
/// elements out of the tree, a key of a shape inside a text box moves them into the text box's
/// element, and every other key moves them to (or beside) the element of their anchor paragraph.
/// A host error ends the step; the keys done keep their changes.
void FixHeaderFooterElements(TaggingContext& context);

/// Moves the elements of shapes inside a text box ("inTB" keys) into the first "TextBox" element
/// filed under the text box's key, and notes that text box for grouping.
void AnchorShapesInTextBox(TaggingContext& context, std::u16string key,
                           const std::vector<pdf::Element>& elements);

/// Whether the shape record of shape `index` (0-based) of the key says that something visible
/// follows its marker in the paragraph (lastInSegment 0); the inline form of the number first.
bool ShapeRecordKindIsZero(const TaggingContext& context, const std::u16string& key, int32_t index);

/// Has the dynamic-view styler tag the element at its anchor from the shape record of
/// `identifier`: the element moves into a span cut out of the anchor's text at the shape's marker
/// (less `index`, the markers of the shapes before it). True when the record has a marker.
bool TagShapeByRecord(TaggingContext& context, const std::u16string& identifier, pdf::Element anchor,
                      pdf::Element element, int32_t index);

/// Wraps each text box noted by AnchorShapesInTextBox into a new "TextBox" element at its place.
/// A host error ends the step.
void GroupCollectedTextBoxElements(TaggingContext& context);

/// Groups `element` into a new "TextBox" element, with alternates of what it shows, that takes its
/// place under `parent`. Nothing happens for an element without a page or when grouping is
/// switched off. Host errors pass to the caller.
void WrapElementInTextBox(TaggingContext& context, pdf::Element element, pdf::Element parent);

/// Moves each caption the rework found under its table or figure: first when it stood before
/// the object, last when it followed it. A host error ends the step.
void ReparentCollectedElements(TaggingContext& context);

}  // namespace vlmx
