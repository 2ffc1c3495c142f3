#include "module/structmodel/hyperlink.h"

#include <cmath>

#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/tagged_page_rotation.h"

namespace vlmx {

namespace {

/// Two rectangles lie on one line when their tops differ by less than this.
constexpr float kLineTopTolerance = 2.0f;
/// Bottoms of a line may differ by less than this, or by less than kNoteBottomTolerance for a
/// note reference, whose mark is raised.
constexpr float kLineBottomTolerance = 2.0f;
constexpr float kNoteBottomTolerance = 8.0f;
/// A run that starts less than this before the end of the last rectangle continues it.
constexpr float kContinuationSlack = 2.0f;
/// A column continues while the lefts differ by less than this (as truncated integers).
constexpr int kColumnLeftTolerance = 2;

float FixedToPoints(pdf::Fixed value) { return static_cast<float>(static_cast<double>(value) / 65536.0); }

LinkRect RectOfQuad(const pdf::FixedQuad& quad) {
  return {FixedToPoints(quad.topLeft.h), FixedToPoints(quad.topLeft.v), FixedToPoints(quad.bottomRight.h),
          FixedToPoints(quad.bottomRight.v)};
}

bool IsNoteReference(int32_t kind) {
  return kind == link_kind::FootnoteReference || kind == link_kind::EndnoteReference;
}

/// Extends the last rectangle along its line; false when `next` lies on another line.
bool MergeAlongLine(LinkRect& last, const LinkRect& next, int32_t linkKind) {
  const float bottomTolerance = IsNoteReference(linkKind) ? kNoteBottomTolerance : kLineBottomTolerance;
  if (!(std::fabs(last.top - next.top) < kLineTopTolerance &&
        std::fabs(last.bottom - next.bottom) < bottomTolerance))
    return false;
  if (next.left + kContinuationSlack > last.right) {
    last.right = next.right;
    if (next.top > last.top) last.top = next.top;
  } else if (next.right > last.right) {
    last.right = next.right;
  } else if (next.left < last.left) {
    last.left = next.left;
  }
  return true;
}

/// Extends the last rectangle down its column; false when `next` starts another column.
bool MergeDownColumn(LinkRect& last, const LinkRect& next) {
  const int leftDifference = static_cast<int>(last.left - next.left);
  if (!(next.top + kContinuationSlack > last.bottom && std::abs(leftDifference) < kColumnLeftTolerance))
    return false;
  last.bottom = next.bottom;
  if (next.left > last.left) last.left = next.left;
  return true;
}

}  // namespace

void MergeLinkRect(std::vector<LinkRect>& rects, const LinkRect& next, int32_t linkKind, bool alongLines) {
  if (!rects.empty()) {
    LinkRect& last = rects.back();
    if (alongLines ? MergeAlongLine(last, next, linkKind) : MergeDownColumn(last, next)) return;
  }
  rects.push_back(next);
}

CHyperlink::CHyperlink(bool create) {
  if (create) CreateOwnElement(GetLinkAtom());
}

void CHyperlink::AddRect(const pdf::FixedQuad& quad) {
  const bool pageRotated = CurrentTaggedPageRotation() != 0;
  MergeLinkRect(m_rects, RectOfQuad(quad), m_linkKind, pageRotated == (m_isVertical != 0));
}

}  // namespace vlmx
