// Styles and Style: the document's styles under Word's names, built-in ones made on demand.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/com/dispatch_object.h"
#include "platform/com/variant.h"
#include "standins/word/core/document_bound.h"

namespace standins::document {
struct Style;
}

namespace standins::word {

/// The styles of a document.
class Styles : public com::DispatchObject<Styles>, public DocumentBound {
 public:
  using DocumentBound::DocumentBound;
  static const com::MemberTable& Members();

  int32_t Count();
  /// By name (ignoring case; built-in names resolve even when the file lacks them) or by index
  /// from 1; fails for an unknown style.
  com::Ptr<com::IDispatch> Item(const com::Variant& index);

 private:
  /// The built-in style under Word's number for it (WdBuiltinStyle), made when the file lacks it.
  com::Ptr<com::IDispatch> BuiltIn(int32_t id);
};

/// One style.
class Style : public com::DispatchObject<Style>, public DocumentBound {
 public:
  Style(std::shared_ptr<DocumentState> document, const document::Style& style);
  static const com::MemberTable& Members();

  const document::Style& Model() const { return style_; }
  std::u16string NameLocal();
  int32_t Type();
  bool BuiltIn();
  bool InUse();
  com::Ptr<com::IDispatch> Font();
  com::Ptr<com::IDispatch> ParagraphFormat();
  com::Variant BaseStyle();
  /// Whether a paragraph style and a character style are linked as one (w:link both ways).
  bool Linked();
  /// The style linked to this one; fails for a style without one.
  com::Variant LinkStyle();

 private:
  const document::Style* LinkedStyle() const;

  const document::Style& style_;
};

}  // namespace standins::word
