/*
 * Estimates how many text lines an element fills by dividing the height of its box by the height
 * of one text run. Both are 16.16 values, so the unit cancels out. The run is found by walking the
 * element's kids to marked content and then to a text object. Functions that open no frame let
 * host errors pass to the caller, while those using TryHostStep turn them into a plain result.
 */
#include "module/structmodel/text_lines.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/logging/feature_flag.h"
#include "module/logging/feature_flags.h"
#include "module/structmodel/element_bbox.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/structmodel/whitespace_queries.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/struct_read.h"

namespace vlmx {

namespace {

/// A box this much above a whole number of lines counts as the next line.
constexpr double kLineRoundUp = 0.25;

pdf::Atom TypeOf(pdf::Element element) { return CallHost(pdf::StructRead::Type, element); }

/// The first text object of a page object, entering containers; none when there is none.
std::optional<pdf::ContentObject> FirstTextObject(pdf::ContentObject object) {
  pdf::ContentKind kind = CallHost(pdf::PageEditRead::Kind, object);
  // Containers may be nested, so this repeats until something else turns up.
  while (kind == pdf::ContentKind::Container) {
    object = CallHost(pdf::PageEditRead::ContainerContent, object);
    kind = CallHost(pdf::PageEditRead::Kind, object);
  }
  if (kind == pdf::ContentKind::Text) return object;
  if (kind != pdf::ContentKind::Content) return std::nullopt;
  // Only the direct objects of the content are examined; a container among them is not entered.
  for (int32_t i = 0; i < CallHost(pdf::PageEditRead::ObjectCount, object); ++i) {
    const pdf::ContentObject kid = CallHost(pdf::PageEditRead::ObjectAt, object, i);
    if (CallHost(pdf::PageEditRead::Kind, kid) == pdf::ContentKind::Text) return kid;
  }
  return std::nullopt;
}

/// The first "MC" kid of the first "LBody" that has one.
double ListItemLineHeight(pdf::Element item) {
  for (int32_t i = 0; i < KidCountOf(item); ++i) {
    const StructKid kid = ReadStructKid(item, i);
    // Kids other than bodies, such as the label, do not set the line height. A body without marked
    // content of its own is passed over for the next one.
    if (!kid.IsElement() || TypeOf(kid.element) != GetLBodyAtom()) continue;
    for (int32_t j = 0; j < KidCountOf(kid.element); ++j) {
      const StructKid content = ReadStructKid(kid.element, j);
      if (content.IsMarkedContent()) return GetFirstTextRunHeight(content.content);
    }
  }
  return 0.0;
}

double FirstKidLineHeight(pdf::Element element) {
  for (int32_t i = 0; i < KidCountOf(element); ++i) {
    const StructKid kid = ReadStructKid(element, i);
    if (kid.IsMarkedContent()) return GetFirstTextRunHeight(kid.content);
    // Other element kids are skipped, but a "Reference" kid settles the result even when its
    // height is 0.
    if (kid.IsElement() && TypeOf(kid.element) == GetReferenceAtom())
      return GetElementLineHeight(kid.element, false);
  }
  return 0.0;
}

// Writes through `largest` as it goes, so that a host error midway leaves the caller what was
// found. Each element kid runs in its own host step, so an error inside one costs only the rest of
// that kid.
void LargestHeight(pdf::Element element, double& largest) {
  for (int32_t i = 0; i < KidCountOf(element); ++i) {
    const StructKid kid = ReadStructKid(element, i);
    if (kid.IsElement()) {
      largest = std::max(largest, GetLineHeightIgnoringEmptyContent(kid.element));
    } else if (kid.IsMarkedContent() && !IsWhitespaceOnlyContainer(kid.content, false)) {
      largest = std::max(largest, GetFirstTextRunHeight(kid.content));
      return;
    }
  }
}

}  // namespace

int CountTextLines(pdf::Element element, bool ignoreEmpty) {
  pdf::FixedRect box;
  GetStructElemBBox(element, &box, {}, ignoreEmpty);
  return CountTextLinesInBox(element, box, ignoreEmpty);
}

// Adding 0.25 before rounding down means that a box within a quarter line of the next whole number
// counts as that number. With a line height of 12, a box of 33 gives 2.75 + 0.25 = 3 lines, and a
// box of 32 gives 2.
int CountTextLinesInBox(pdf::Element element, const pdf::FixedRect& box, bool ignoreEmpty) {
  const double height = static_cast<double>(box.top) - static_cast<double>(box.bottom);
  const double lineHeight = GetElementLineHeight(element, ignoreEmpty);
  // Zero means no text run was found, and it must not reach the division.
  if (lineHeight == 0.0) return 0;
  return static_cast<int>(std::floor(height / lineHeight + kLineRoundUp));
}

bool HasOneOrTwoLines(pdf::Element element) {
  int lines = 0;
  if (!TryHostStep("HasOneOrTwoLines", [&] { lines = CountTextLines(element, false); })) return false;
  // An element without a line height counts 0 lines and so gives false.
  return lines == 1 || lines == 2;
}

double GetElementLineHeight(pdf::Element element, bool ignoreEmpty) {
  static CachedFeatureFlag ignoreEmptyContent{flags::HHIgnoreEmptyMCInLineCount};
  // List items are settled before the flag is looked at, so `ignoreEmpty` does not change their
  // height.
  if (TypeOf(element) == GetLIAtom()) return ListItemLineHeight(element);
  if (ignoreEmpty && ignoreEmptyContent.Enabled()) return GetLineHeightIgnoringEmptyContent(element);
  return FirstKidLineHeight(element);
}

double GetLineHeightIgnoringEmptyContent(pdf::Element element) {
  double largest = 0.0;
  TryHostStep("GetLineHeightIgnoringEmptyContent", [&] { LargestHeight(element, largest); });
  return largest;
}

double GetFirstTextRunHeight(pdf::ContentObject object) {
  const std::optional<pdf::ContentObject> text = FirstTextObject(object);
  if (!text) return 0.0;
  pdf::FixedQuad quad;
  CallHost(pdf::PageEditRead::RunQuad, *text, pdf::kByRun, 0, &quad);
  return static_cast<double>(quad.topLeft.v) - static_cast<double>(quad.bottomLeft.v);
}

bool GetFirstTextRunBBoxInContent(pdf::ContentObject object, pdf::FixedRect* out) {
  bool found = false;
  TryHostStep("GetFirstTextRunBBoxInContent", [&] {
    const std::optional<pdf::ContentObject> text = FirstTextObject(object);
    if (!text) return;
    CallHost(pdf::PageEditRead::RunBoundingBox, *text, 0, out);
    // Set only after the host call, so an error in it leaves the result false.
    found = true;
  });
  return found;
}

bool GetFirstTextRunBBox(pdf::Element element, pdf::FixedRect* out) {
  // Empty means no kid has been tried yet. The first marked content or eligible element ends the
  // loop even when its answer is false, so later kids are not searched.
  std::optional<bool> decided;
  TryHostStep("GetFirstTextRunBBox", [&] {
    for (int32_t i = 0; i < KidCountOf(element) && !decided; ++i) {
      const StructKid kid = ReadStructKid(element, i);
      if (kid.IsMarkedContent()) decided = GetFirstTextRunBBoxInContent(kid.content, out);
      if (kid.IsElement() && TypeOf(kid.element) != GetFigureAtom() &&
          TypeOf(kid.element) != GetInlineShapeAtom())
        decided = GetFirstTextRunBBox(kid.element, out);
    }
  });
  return decided.value_or(false);
}

}  // namespace vlmx
