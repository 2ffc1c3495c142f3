// The rework fixture with the page's links, outline items and structure destinations at hand.
#pragma once

#include <string>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"
#include "tests/module/rework_steps/rework_fixture.h"

namespace rework_test {

/// The fixture's page is A4: 842 points high.
inline constexpr float kPageHeight = 842.0f;

class LinksTest : public ReworkTest {
 protected:
  /// A GoTo action to the fixture's page at a height (points from the bottom).
  pdf::Action NewGoTo(float top);
  /// A link annotation at the end of the page whose rectangle runs from `top` to `bottom`,
  /// in points down from the page's top, with a GoTo action.
  pdf::Action AddGoToLink(float top, float bottom);
  /// An annotation of another subtype at the end of the page.
  void AddOtherAnnotation(const char* subtype);
  /// An outline item under `parent` (the root when none) with a GoTo action to `top` points
  /// from the page's top; with `withAction` false it has no action at all.
  pdf::Bookmark AddOutlineItem(float top, pdf::Bookmark parent = {}, bool withAction = true);
  /// Whether the action's structure destination names `element`.
  bool PointsAt(pdf::Action action, pdf::Element element) const;
  /// Whether the action has a structure destination.
  bool HasStructureDestination(pdf::Action action) const;
  /// The action of the page's annotation at an index.
  pdf::Action ActionOfAnnotation(int32_t index) const;
  /// The number of annotations of the page.
  int32_t AnnotationCount() const;

  /// A container of a tag at the end of the page, as a kid of `element`, holding one object per
  /// letter of `objects`: 't' an empty text object, 'p' a path, 'c' a nested container. Each
  /// path is the rectangle `box` (PDF points: left, bottom, width, height).
  pdf::ContentObject AddContainerOf(pdf::Element element, const char* tag, const std::string& objects,
                                    const std::string& box = "10 10 100 50");
  /// The letters of the objects in a content, as AddContainerOf takes them, with containers as
  /// their tag in brackets, e.g. "[P:t][Artifact:p]".
  std::string Describe(pdf::Content of) const;

  static pdf::Fixed Points(float value) { return static_cast<pdf::Fixed>(value * pdf::kFixedOne); }
};

}  // namespace rework_test
