// Captions of tables and figures on the dynamic route: a paragraph in the style "Caption" with a
// field (the caption number) before or after its object becomes a "Caption" element.
#pragma once

#include <cstdint>
#include <map>

#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// Where a caption stands beside its object.
enum class CaptionPosition : int32_t { BeforeObject = 0, AfterObject = 1 };

/// The caption of an object ("Table" or "Figure").
struct CaptionRecord {
  pdf::Element object;
  pdf::Element caption;
  CaptionPosition position = CaptionPosition::BeforeObject;
};

/// The captions found, one per object: the first found stays.
using CaptionMap = std::map<pdf::Element, CaptionRecord>;

/// Looks for the caption of the section-level `element`: for a "Table", a "Figure" or a picture's
/// paragraph among the paragraphs before it, for a "P" (met while a caption is pending) in that paragraph
/// itself. A caption found is retyped "Caption" and filed in `captions`. Every error is swallowed; the
/// element then keeps its type.
void DetectCaption(TaggingContext& context, pdf::Element element, pdf::Element section, CaptionMap& captions);

/// The rework's caption step for a kid of `section` on the dynamic route, into the context's
/// captions: a "Table", a "Figure" outside table cells and a paragraph that only shows an inline
/// picture (the picture is the object) look for a caption before them and leave one pending; a "P" met while
/// one is pending may be it. A paragraph with content ends the wait, a blank one does not. A figure met while
/// a caption is pending that lies in a table cell leaves the caption to the first part of the current table.
void AssociateCaption(TaggingContext& context, pdf::Element kid, pdf::Element section);

}  // namespace vlmx
