/*
 * Finds turned text in a cell paragraph and gives the paragraph's dynamic-view style a vertical
 * writing mode. Each marked-content kid is opened, the direction of its text objects is taken from
 * their matrices, and a turned one leads to a write on the style of the whole element.
 */
#include "module/styling/cell_writing_mode.h"

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/styling/dynamic_view_style.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/fixed.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/struct_read.h"

namespace vlmx {

namespace {

/// The turn of upward-reading text, degrees.
constexpr int32_t kUpwardRotation = 180;
/// Vertical margins of turned text, em.
constexpr float kTurnedTextMargin = 0.35f;

enum class Turn { None, Downward, Upward };

// Only the first run's matrix is read, and only the signs of b and c decide. A quarter turn
// counterclockwise has b = 1 and c = -1 and gives Upward, clockwise has b = -1 and c = 1 and gives
// Downward, and upright text has zeros and gives None.
Turn TurnOf(pdf::ContentObject text) {
  pdf::FixedMatrix matrix;
  CallHost(pdf::PageEditRead::RunMatrix, text, pdf::kByRun, 0, &matrix);
  const float b = CallHost(pdf::PendSupport::FixedToFloat, matrix.b);
  const float c = CallHost(pdf::PendSupport::FixedToFloat, matrix.c);
  if (b > 0 && c < 0) return Turn::Upward;
  if (b < 0 && c > 0) return Turn::Downward;
  return Turn::None;
}

void WriteTurn(pdf::Element element, pdf::DynamicView view, pdf::Document document, Turn turn) {
  const pdf::ViewStyle style = GetDynamicViewStyle(element, view);
  if (style.IsNone()) return;
  CallHost(pdf::FTDocCreationPrivate::SetStyleText, style, MakeAtom("writing-mode"), "vertical-rl");
  // "vertical-rl" alone sets the lines reading downwards, so upward text needs a further half
  // turn.
  if (turn == Turn::Upward) {
    const pdf::Object angle = CallHost(
        pdf::PdfObj::NewInteger, CallHost(pdf::DocModel::ObjDocumentOf, document), false, kUpwardRotation);
    CallHost(pdf::FTDocCreationPrivate::SetStyleObject, style, MakeAtom("transform-rotate"), angle);
  }
  for (const char* margin : {"margin-top", "margin-bottom"})
    CallHost(pdf::FTDocCreationPrivate::SetStyleLength, style, MakeAtom(margin), kTurnedTextMargin,
             pdf::kStyleEm);
}

void TurnMarkedContent(pdf::Element element, pdf::DynamicView view, pdf::Document document,
                       pdf::ContentObject kid) {
  const pdf::Content content =
      CallHost(pdf::PageEditRead::ContainerContent, CallHost(pdf::StructRead::ContainerOfKid, kid));
  const int32_t objects = CallHost(pdf::PageEditRead::ObjectCount, content);
  for (int32_t j = 0; j < objects; ++j) {
    const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, content, j);
    if (CallHost(pdf::PageEditRead::Kind, object) != pdf::ContentKind::Text) continue;
    const Turn turn = TurnOf(object);
    // One turned text object is enough to style the whole element; further ones write to its style
    // again.
    if (turn != Turn::None) WriteTurn(element, view, document, turn);
  }
}

}  // namespace

void ApplyVerticalWritingMode(pdf::Element element, pdf::DynamicView view, pdf::Document document) {
  // One host step spans all kids, so the first host error ends the walk and styles already written
  // stay.
  TryHostStep("ApplyVerticalWritingMode", [&] {
    const int32_t kids = KidCountOf(element);
    for (int32_t i = 0; i < kids; ++i) {
      const StructKid kid = ReadStructKid(element, i);
      if (kid.IsMarkedContent()) TurnMarkedContent(element, view, document, kid.content);
    }
  });
}

}  // namespace vlmx
