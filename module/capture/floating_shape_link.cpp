/*
 * Reads a shape's hyperlink into a CShapeLink in guarded stages, so a failing Word call keeps what
 * earlier stages stored. A non-empty address takes the external route, where the base and then the
 * sub-address are joined on; an empty one takes the internal route, which works from the
 * sub-address alone. The description comes last and only for a link that ended up with a target.
 */
#include "module/capture/floating_shape_link.h"

#include "module/capture/shape_registry.h"
#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/link_targets.h"
#include "module/marking/range_geometry.h"
#include "module/structmodel/hyperlink.h"
#include "module/structmodel/shape_link.h"
#include "module/structmodel/shapes.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

constexpr std::u16string_view kFragmentSeparator = u"#";

void ReadExternalTarget(const DocPrepContext& context, const word::Shape& shape, CShapeLink& link) {
  // The base has to be joined before the fragment is added: base "C:\docs", address "a.pdf" and
  // sub-address "p2" give "C:\docs\a.pdf#p2".
  if (!context.hyperlinkBase.empty() && IsRelativeFileTarget(link.m_target))
    link.m_target = JoinShapeLinkBase(context.hyperlinkBase, link.m_target);
  link.m_isExternal = 1;
  Swallow(ErrorKinds::Com, "AcquireFloatingShape", [&] {
    const std::u16string sub = shape.Hyperlink().SubAddress();
    if (!sub.empty()) link.m_target += std::u16string(kFragmentSeparator) + sub;
  });
}

/// A link inside the document: a bookmark keeps its name; any other place is followed to read
/// the page and box it leads to.
void ReadInternalTarget(const DocPrepContext& context, const word::Shape& shape, CShapeLink& link) {
  const word::Document document(context.document);
  Swallow(ErrorKinds::Com, "AcquireFloatingShape", [&] {
    const word::Hyperlink hyperlink = shape.Hyperlink();
    link.m_target = hyperlink.SubAddress();
    // This return leaves only the guarded step; the line after it still marks the link as
    // internal.
    if (document.Bookmarks().Exists(link.m_target)) return;
    // Following the link moves the selection to its destination, so the page and box can be read
    // from the selection only after this call.
    hyperlink.Follow();
    const word::Range destination = document.ActiveWindow().Selection().Range();
    link.m_destinationPage = com::FromVariant<int32_t>(
        destination.Information(word::WdInformation::ActiveEndPageNumber).ConvertedTo(com::VT_I4));
    LinkGeometry box;
    GetRangeGeometry(box, destination);
    std::copy(std::begin(box.values), std::end(box.values), std::begin(link.m_destination));
  });
  // Stands outside the guard so that a target read before a later failure still counts as
  // internal.
  if (!link.m_target.empty()) link.m_isExternal = 0;
}

void ReadLinkDescription(const word::Hyperlink& hyperlink, const word::Shape& shape, CShapeLink& link) {
  if (IsHyperlinkScreenTipEnabled())
    Swallow(ErrorKinds::Com, "AcquireFloatingShape", [&] { link.m_description = hyperlink.ScreenTip(); });
  // The alternative text steps in when screen tips are disabled, unreadable or empty.
  if (link.m_description.empty())
    Swallow(ErrorKinds::Com, "AcquireFloatingShape", [&] { link.m_description = ShapeAltText(shape); });
}

}  // namespace

std::u16string JoinShapeLinkBase(std::u16string_view base, std::u16string_view address) {
  const char16_t separator = IsUrlTarget(base) ? u'/' : u'\\';
  const bool joined =
      (!base.empty() && base.back() == separator) || (!address.empty() && address.front() == separator);
  std::u16string target(base);
  if (!joined) target += separator;
  return target.append(address);
}

void ReadFloatingShapeLink(DocPrepContext& context, const word::Shape& shape, CShapeLink& link) {
  link.m_target.clear();
  word::Hyperlink hyperlink;
  Swallow(ErrorKinds::Com, "AcquireFloatingShape", [&] { hyperlink = shape.Hyperlink(); });
  if (!hyperlink) return;
  Swallow(ErrorKinds::Com, "AcquireFloatingShape", [&] { link.m_target = hyperlink.Address(); });
  // A failed address read also leaves the target empty and so takes the internal route.
  if (!link.m_target.empty())
    ReadExternalTarget(context, shape, link);
  else
    ReadInternalTarget(context, shape, link);
  if (!link.m_target.empty()) ReadLinkDescription(hyperlink, shape, link);
}

}  // namespace vlmx
