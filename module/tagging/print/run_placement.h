// RunPlacement: how the paragraph tagger moves one text run of the output page into the
// element it belongs to: a text object of the element, inside a marked-content container that
// is a kid of the element on the page.
#pragma once

#include <cstdint>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class CHyperlink;
class CParagraph;
class CShape;
class CSpan;
class CStructElem;
struct PageTagRecord;
struct TextRunInfo;

/// Places one run; made per run.
class RunPlacement {
 public:
  RunPlacement(PageTagRecord& record, pdf::ContentObject text, int32_t run, const TextRunInfo& info,
               bool& walkFirstContent);

  /// The run goes to the paragraph, or to its drop cap or open span. `colour` is the colour
  /// the lookup used, (rx, ry) the raster point sampled. False when a run beside a drop cap
  /// has no paragraph to go to.
  bool PlaceInParagraph(CParagraph& paragraph, int32_t colour, bool wholeLinkNew, bool listFirst, double rx,
                        double ry);
  /// The run lies on no paragraph: it goes to the open shape it lies in, if any.
  bool PlaceInShape(int32_t walkMode);

 private:
  /// Where the run goes: a drop cap's or span's text, or the paragraph's own.
  bool ChooseSpanTarget(CParagraph*& paragraph, CSpan*& span, int32_t colour);
  void TargetSpan(CParagraph& paragraph, CSpan& span);
  void TargetParagraph(CParagraph& paragraph, bool listFirst);
  void TargetShape(CShape& shape);
  pdf::FixedQuad LinkRectangle() const;
  /// Adds the run's text to what the link shows, which describes its annotations.
  void KeepShownText(CHyperlink& link) const;
  void OpenContainer(CParagraph* paragraph);
  void AppendRun();
  bool HasClip() const;

  PageTagRecord& record_;
  pdf::ContentObject text_;
  int32_t run_;
  const TextRunInfo& info_;
  bool& walkFirstContent_;
  bool newText_ = false;
  const char* tag_ = "P";
  pdf::Element owner_;              ///< The element the new container becomes a kid of.
  pdf::ContentObject destination_;  ///< The text object the run is appended to.
};

}  // namespace vlmx
