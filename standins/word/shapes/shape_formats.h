// The parts of a shape that the module reads: its text frame, wrapping, embedded object, link
// and text effect.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/com/dispatch_object.h"
#include "standins/word/core/document_bound.h"
#include "standins/word/shapes/shape_appearance.h"

namespace standins::document {
class BlockContainer;
class Shape;
}  // namespace standins::document

namespace standins::word {

/// The text of a shape: none for a shape without text; for one of a chain of linked boxes, the
/// part of the chain's text that the layout shows in it.
class TextFrame : public com::DispatchObject<TextFrame>, public DocumentBound {
 public:
  TextFrame(std::shared_ptr<DocumentState> document, document::Shape& shape);
  static const com::MemberTable& Members();
  int32_t HasText();
  double MarginLeft() { return (State(), insets_.left); }
  double MarginTop() { return (State(), insets_.top); }
  double MarginRight() { return (State(), insets_.right); }
  double MarginBottom() { return (State(), insets_.bottom); }
  int32_t Orientation();
  com::Ptr<com::IDispatch> TextRange();
  /// The whole text, of every box of a chain.
  com::Ptr<com::IDispatch> ContainingRange();
  /// The linked boxes before and after this one; null at a chain's ends and for a box of its own.
  com::Ptr<com::IDispatch> Next();
  com::Ptr<com::IDispatch> Previous();
  /// The shape whose text this is.
  com::Ptr<com::IDispatch> Parent();

 private:
  std::pair<int32_t, int32_t> Extent(bool withLastMark);
  /// The part of the chain's text shown in this box: collapsed at the text's end when it shows none.
  std::pair<int32_t, int32_t> LinkedPart();
  /// What the box shows, with the final paragraph mark when it shows the end of the text, as Word's
  /// own text range of a frame has it.
  std::pair<int32_t, int32_t> ShownWithFinalMark();
  /// Whether the box is one of a chain of linked boxes.
  bool Linked() const;

  document::Shape& shape_;
  const document::BlockContainer* box_;
  TextInsets insets_;
};

/// The newer face of a shape's text: whether it has any, and its margins.
class TextFrame2 : public com::DispatchObject<TextFrame2> {
 public:
  explicit TextFrame2(com::Ptr<TextFrame> frame) : frame_(std::move(frame)) {}
  static const com::MemberTable& Members();
  int32_t HasText() { return frame_->HasText(); }
  double MarginLeft() { return frame_->MarginLeft(); }
  double MarginTop() { return frame_->MarginTop(); }
  double MarginRight() { return frame_->MarginRight(); }
  double MarginBottom() { return frame_->MarginBottom(); }

 private:
  com::Ptr<TextFrame> frame_;
};

/// How text flows around a shape (WdWrapType).
class WrapFormat : public com::DispatchObject<WrapFormat> {
 public:
  using Writer = std::function<void(int32_t)>;
  explicit WrapFormat(int32_t type, Writer write = {}) : type_(type), write_(std::move(write)) {}
  static const com::MemberTable& Members();
  int32_t Type() { return type_; }
  /// Square, tight, through and top-and-bottom can be set; the others fail.
  void SetType(int32_t type);

 private:
  int32_t type_;
  Writer write_;
};

/// An embedded object.
class OLEFormat : public com::DispatchObject<OLEFormat>, public DocumentBound {
 public:
  OLEFormat(std::shared_ptr<DocumentState> document, const document::Shape& shape, std::u16string progId,
            bool asIcon)
      : DocumentBound(std::move(document)), shape_(shape), progId_(std::move(progId)), asIcon_(asIcon) {}
  static const com::MemberTable& Members();
  std::u16string ProgID() { return progId_; }
  std::u16string ClassType() { return progId_; }
  bool DisplayAsIcon() { return asIcon_; }
  /// Shown as an icon or as its content; a control is always shown as its content.
  void SetDisplayAsIcon(bool asIcon);
  /// The object itself: the control the shape hosts; fails for an object that is no control.
  com::Ptr<com::IDispatch> Object();

 private:
  const document::Shape& shape_;
  std::u16string progId_;
  bool asIcon_;
};

/// The file a linked picture shows.
class LinkFormat : public com::DispatchObject<LinkFormat> {
 public:
  explicit LinkFormat(std::u16string source) : source_(std::move(source)) {}
  static const com::MemberTable& Members();
  std::u16string SourceFullName() { return source_; }

 private:
  std::u16string source_;
};

/// The text of WordArt or a watermark. Every shape has one; as in Word, only WordArt answers
/// its members, and another shape's fail.
class TextEffectFormat : public com::DispatchObject<TextEffectFormat> {
 public:
  explicit TextEffectFormat(std::u16string text) : text_(std::move(text)) {}
  static const com::MemberTable& Members();
  std::u16string Text();

 private:
  std::u16string text_;
};

}  // namespace standins::word
