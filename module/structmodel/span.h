// CSpan: the base of the inline (character-level) elements: links, decorations, styles, ruby,
// comments and drop caps. The page tagging attaches them as it meets their text on a page.
#pragma once

#include <cstdint>

#include "module/structmodel/struct_elem.h"
#include "platform/pdf/fixed.h"

namespace vlmx {

/// An inline element; never made by itself, only as the base of the classes below.
class CSpan : public CStructElem {
 public:
  /// Inserts the element as the last kid of ElementParent()'s element and writes its
  /// attributes, once; the first span attached inside an unattached link attaches the link too.
  /// A span without an element, or without an element parent, inserts nothing.
  virtual void AttachToParent();
  /// Writes the class's attribute object; spans without attributes write nothing.
  virtual void WriteAttributes() {}
  /// Hands a rectangle of the span's text (a run's quad) up to the nearest link.
  virtual void AddRect(const pdf::FixedQuad& quad);
  /// Baseline shift of a run box (left, top, right, bottom) on a page of a rotation; only
  /// superscripts and subscripts compute one.
  virtual void WriteBaselineShift(float, float, float, float, int16_t) {}

  /// Whether the span keeps no place of its own in the tree, so that its text and the spans
  /// inside it go to its parent (a comment under PDF/A).
  virtual bool StandsAside() const { return false; }
  /// The parent whose element this span's element and text go under: the parent, or, past
  /// spans that stand aside, the nearest one above; null when there is none.
  CStructElem* ElementParent() const;

  /// The colour id of a link (its marking colour); the id given to a drop cap.
  int32_t m_id = 0;
  /// The text object whose runs the page tagging collects for this span.
  pdf::ContentObject m_text;
  /// The marked-content container that the page tagging fills on the current page.
  pdf::ContentObject m_container;
  /// The page's text object whose runs go into m_text now (print route).
  pdf::ContentObject m_sourceText;
  /// Used by the page tagging with the container.
  uint8_t m_containerFlag = 0;

 protected:
  /// Makes the element of a type as the request asks (creation mode, /Type under PDF/A).
  void CreateOwnElement(pdf::Atom type);
  /// Whether this span has an element and ElementParent() one to insert it under.
  bool CanInsertUnderParent() const;
};

}  // namespace vlmx
