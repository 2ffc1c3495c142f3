// The detectors of one tagging context: made with it, fed by the element-tree build, and run
// once the tree is complete.
#pragma once

#include <cstdint>

#include "module/capture/heading_font_sizes.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class BorderedGroupSink;
class TaggingContext;

/// Creates the construct manager and the heading detector of a tagging context; the heading
/// detector reads the engine's font measures that the listener keeps in the context.
void CreateDetectors(TaggingContext& context);

/// Gives the detectors the produced document and the dynamic view, before the element tree is built.
void PrepareDetectors(TaggingContext& context);

/// The bordered-paragraph groups that the element styling fills; null without the manager.
BorderedGroupSink* BorderedParagraphSink(TaggingContext& context);

/// The sink through which the Word scan hands the heading style sizes to the heading detector.
HeadingFontSizeSink HeadingStyleSizeSink(TaggingContext& context);

/// Offers a direct kid of the section being built to the heading detector: paragraphs, headings
/// and tables are classified, real headings give their level's size. Nothing without a detector.
void OfferToHeadingDetector(TaggingContext& context, pdf::Element kid, int32_t index, int32_t kidCount);

/// Proposes a "Chart" element to the rasterizer at once, on the page being built.
void ProposeChart(TaggingContext& context, pdf::Element chart, pdf::Element parent, int32_t number);

/// Proposes a "Watermark" element of the section to the rasterizer as a whole, on its own page
/// (0-based).
void ProposeWatermark(TaggingContext& context, pdf::Element watermark, pdf::Element parent, int32_t number,
                      uint32_t page);

/// Keeps the line analysis of a top-level element of the page being built for the page's
/// collectors; with the Word paragraph behind it for text elements. Not for "Chart" elements.
void RecordElementForDetectors(TaggingContext& context, pdf::Element element, int32_t number);

/// Keeps the line analysis of a nested list item, list body or contents entry; `number` is its
/// index among its parent's kids. A list item is kept only where the contents detector reads,
/// so that a contents list typed as a list is found. Other types are left alone.
void RecordNestedElementForDetectors(TaggingContext& context, pdf::Element element, int32_t number);

/// Hands the records of the finished page (the one the styler stands on) to the page's collectors
/// and empties them; `parent` is the element whose kids they are.
void HandPageToCollectors(TaggingContext& context, pdf::Element parent);

/// Tells the heading detector that the section's kid at `index` was removed.
void NotifyHeadingKidRemoved(TaggingContext& context, int32_t index);

/// After the element tree is built: assigns the heading levels, proposes the bordered groups and
/// runs the construct manager.
void RunConstructDetection(TaggingContext& context);

}  // namespace vlmx
