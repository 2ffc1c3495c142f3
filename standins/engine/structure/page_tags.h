// The structure of one page as it is drawn: which element each top-level container belongs to,
// and the kids to attach, in reading order, once the page's content exists.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/pdf/handles.h"

namespace standins::engine {

/// One top-level element of a page under the section.
struct TopLevelElement {
  pdf::Element element;
  /// A note, figure or text box, which may stand between the halves of a cut element.
  bool interposed = false;
  /// The element goes on, cut, on the next page.
  bool continues = false;
};

/// Where a container's content goes in the page: shapes behind the text are drawn under all of
/// the body's text, so their layer comes before the body in the content stream.
enum class ContentLayer : uint8_t { BehindText, Text };

/// The kids of one page's elements and the owners of its containers.
class PageTags {
 public:
  /// Numbers the next top-level container of the page, in the order of drawing; `owner` is none
  /// for an artifact. The container goes into the current layer.
  int32_t AddContainer(pdf::Element owner);
  /// The layer that the next containers go into.
  void SetLayer(ContentLayer layer) { layer_ = layer; }
  ContentLayer Layer() const { return layer_; }
  /// Puts the behind-text layer after the containers so far; without a mark it comes first.
  void MarkBehindTextSlot() { slot_ = ContainerCount() - behindTextCount_; }
  /// Where a container, numbered in the order of drawing, stands among the top-level objects of
  /// the page's content: the behind-text layer at its slot, each layer in the order of drawing.
  /// A number past the last container stays as it is.
  int32_t PositionOf(int32_t container) const;
  /// Attaches an element kid.
  void AddElement(pdf::Element parent, pdf::Element kid);
  /// Attaches an annotation (its dictionary) as an object reference.
  void AddObjectReference(pdf::Element element, pdf::Object annotation);
  /// Adds an element under the section.
  void AddTopLevel(const TopLevelElement& element) { topLevel_.push_back(element); }
  /// Adds an element that goes under the section after everything else of the document.
  void AddTrailing(pdf::Element element) {
    if (element != pdf::Element()) trailing_.push_back(element);
  }

  /// The number of containers so far.
  int32_t ContainerCount() const { return static_cast<int32_t>(owners_.size()); }
  const std::vector<TopLevelElement>& TopLevel() const { return topLevel_; }
  const std::vector<pdf::Element>& Trailing() const { return trailing_; }

  /// Attaches everything: the containers of `content` (the page's live content, whose top-level
  /// objects are the numbered containers in order) and the element and object kids.
  void Apply(pdf::Object pageDictionary, pdf::Content content) const;

 private:
  struct KidOperation {
    enum class Kind : uint8_t { Element, MarkedContent, ObjectReference };
    Kind kind = Kind::Element;
    pdf::Element parent;
    pdf::Element kid;
    int32_t container = -1;
    pdf::Object object;
  };

  /// A container's layer and its number within that layer.
  struct Placement {
    ContentLayer layer = ContentLayer::Text;
    int32_t ordinal = 0;
  };

  std::vector<pdf::Element> owners_;
  std::vector<Placement> placements_;
  ContentLayer layer_ = ContentLayer::Text;
  int32_t behindTextCount_ = 0;
  /// The number of text-layer containers that come before the behind-text layer.
  int32_t slot_ = 0;
  std::vector<KidOperation> operations_;
  std::vector<TopLevelElement> topLevel_;
  std::vector<pdf::Element> trailing_;
};

/// Carries interposed elements past the start of the next page when nothing may stand between
/// the halves of a cut element, and attaches each page's top-level elements under the section.
class SectionOrder {
 public:
  SectionOrder(pdf::Element sect, bool interposeAllowed) : sect_(sect), interposeAllowed_(interposeAllowed) {}
  /// Attaches the page's top-level elements, and those carried from the page before.
  void AttachPage(const std::vector<TopLevelElement>& page);
  /// Keeps elements to attach after every page's own.
  void AttachAtEnd(const std::vector<pdf::Element>& elements);
  /// Attaches what is still carried, then the elements kept for the end; called after the last
  /// page.
  void Finish();

 private:
  void Attach(pdf::Element element) const;

  pdf::Element sect_;
  bool interposeAllowed_;
  std::vector<pdf::Element> carried_;
  std::vector<pdf::Element> atEnd_;
};

}  // namespace standins::engine
