/*
 * Finds where a shape's link leads and puts a link annotation on the printed page. The address
 * comes from Word's hyperlink object or, when that gives none, from the HYPERLINK field around the
 * shape. It is then looked up as a bookmark to tell a place in the document from an outside
 * target. The results gather in the element's own link record, which must be filled before the
 * annotation is created from it.
 */
#include "module/media/inline_shape_link.h"

#include <optional>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/range_geometry.h"
#include "module/media/printed_page_hold.h"
#include "module/structmodel/hyperlink.h"
#include "module/structmodel/shapes.h"
#include "platform/com/value_conversion.h"
#include "platform/word/bookmarks.h"
#include "platform/word/constants.h"
#include "platform/word/document.h"
#include "platform/word/errors.h"
#include "platform/word/fields.h"
#include "platform/word/paragraphs.h"
#include "platform/word/range.h"
#include "platform/word/selection.h"
#include "platform/word/shapes.h"
#include "platform/word/window.h"

namespace vlmx {

namespace {

constexpr int32_t kWord2000 = 9;
constexpr std::string_view kWhere = "ResolveInlineShapeLink";

// Has no null test: the conversion context and its preparation context must be set before
// ResolveInlineShapeLink is called.
const CConversionContext& Request() { return *g_pConversionContext; }

word::Document MarkedDocument() { return word::Document(Request().docPrep->document); }

int32_t PageOf(const word::Range& range) {
  return com::FromVariant<int32_t>(
      range.Information(word::WdInformation::ActiveEndPageNumber).ConvertedTo(com::VT_I4));
}

std::optional<word::Hyperlink> HyperlinkObject(const word::InlineShape& shape, word::WdStoryType storyType) {
  if (Request().settings.wordMajorVersion <= kWord2000 || storyType == word::WdStoryType::TextFrame)
    return std::nullopt;
  std::optional<word::Hyperlink> link;
  Swallow(ErrorKinds::Com, kWhere, [&] { link = shape.Hyperlink(); });
  // Word may answer without an error and still give an empty object; that counts as no link.
  if (link && !*link) link.reset();
  return link;
}

/// The HYPERLINK field whose result holds the shape, found among the fields of the shape's
/// paragraph.
std::optional<word::Field> SurroundingHyperlinkField(const word::InlineShape& shape) {
  const word::Range place = shape.Range();
  const int32_t at = place.Start();
  const word::Fields fields = place.Paragraphs().Item(1).Range().Fields();
  for (int32_t i = 1, n = fields.Count(); i <= n; ++i) {
    const word::Field field = fields.Item(i);
    if (field.Type() != word::WdFieldType::Hyperlink) continue;
    const word::Range result = field.Result();
    // The end is exclusive: for a result from 40 to 41, a shape at 40 is inside and one at 41 is
    // not.
    if (result.Start() <= at && at < result.End()) return field;
  }
  return std::nullopt;
}

std::u16string FieldAddress(const word::InlineShape& shape) {
  return SwallowOr(ErrorKinds::Com, kWhere, std::u16string(), [&] {
    // An embedded OLE object is not searched for a field, so it has an address just when the
    // hyperlink object gives one.
    if (shape.Type() == word::WdInlineShapeType::EmbeddedOleObject) return std::u16string();
    const std::optional<word::Field> field = SurroundingHyperlinkField(shape);
    return field ? QuotedFieldTarget(field->Code().Text()) : std::u16string();
  });
}

/// Follows the link in Word and takes the selected place as the target; the page found.
int32_t FollowToTarget(CShapeLink& link, const std::optional<word::Hyperlink>& hyperlink) {
  if (!hyperlink) throw com::Error(com::E_POINTER, "no hyperlink object to follow");
  hyperlink->Follow();
  // Following the link moves Word's selection to the target, so the selection must be read after
  // Follow. Unlike the bookmark lookup, this way also stores the target's geometry.
  const word::Range target = MarkedDocument().ActiveWindow().Selection().Range();
  link.m_destinationPage = PageOf(target);
  LinkGeometry geometry;
  GetRangeGeometry(geometry, target);
  std::copy(std::begin(geometry.values), std::end(geometry.values), link.m_destination);
  return link.m_destinationPage;
}

/// An address that names no bookmark fails its lookup with Word's "no such member": the link
/// leads out of the document, which is no fault.
void ResolveTarget(CShapeLink& link, bool fromObject, const std::optional<word::Hyperlink>& hyperlink) {
  const bool resolved = SwallowExpecting(word::errors::NoSuchMember, ErrorKinds::Com, kWhere, [&] {
    const word::Bookmarks bookmarks = MarkedDocument().Bookmarks();
    // Following is kept for a field's address that is no bookmark. An address from the hyperlink
    // object goes straight to the lookup, whose failure marks the link as external.
    const int32_t page = !fromObject && !bookmarks.Exists(link.m_target)
                             ? FollowToTarget(link, hyperlink)
                             : PageOf(bookmarks.Item(link.m_target).Range());
    link.m_isExternal = page <= 0 ? 1 : 0;
  });
  if (!resolved) link.m_isExternal = 1;
}

}  // namespace

std::u16string QuotedFieldTarget(std::u16string_view code) {
  const size_t first = code.find(u'"');
  if (first == std::u16string_view::npos) return {};
  const size_t second = code.find(u'"', first + 1);
  if (second == std::u16string_view::npos) return {};
  // In HYPERLINK "a.htm" the quotes stand at 10 and 16, so 16 - 10 - 1 = 5 characters are taken
  // from position 11. Later quoted parts are ignored.
  return std::u16string(code.substr(first + 1, second - first - 1));
}

void ResolveInlineShapeLink(CShape& element, const word::InlineShape& shape, word::WdStoryType storyType,
                            int32_t pageNumber, float pageHeight) {
  CShapeLink& link = element.m_link;
  link.m_target.clear();
  const std::optional<word::Hyperlink> hyperlink = HyperlinkObject(shape, storyType);
  if (hyperlink) link.m_target = hyperlink->Address();
  // Noted before the field's address can fill the target, since afterwards the source could no
  // longer be told.
  const bool fromObject = !link.m_target.empty();
  if (!fromObject) link.m_target = FieldAddress(shape);
  if (link.m_target.empty()) return;
  ResolveTarget(link, fromObject, hyperlink);
  // The target and its external mark stay in the element even when no annotation is made.
  if (!IsPrintedPage(pageNumber)) return;
  // Page numbers start at 1 while the hold counts from 0. The hold must last until the annotation
  // is created.
  const PrintedPageHold page(pageNumber - 1);
  element.CreateLinkAnnotation(page.Get(), pageHeight);
}

}  // namespace vlmx
