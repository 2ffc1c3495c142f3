/*
 * Measures a list and its kids by their content boxes and stores the differences as indents in the
 * kids' Layout attributes. AdjustKidIndentAttributes measures the list once and hands that box to
 * IndentKid for the kids that are elements. LayoutAttributeOf then supplies the dictionary to
 * write to.
 */
#include <optional>

#include "module/include/hft_table.h"
#include "module/structmodel/element_content_box.h"
#include "module/structmodel/element_context.h"
#include "module/structmodel/layout_attribute.h"
#include "module/structmodel/lists_and_paras.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"

namespace vlmx {

namespace {

constexpr bool kDirect = false;

/// The kid's first attribute object owned by "Layout"; a new one added to the kid when it has
/// none.
pdf::Object LayoutAttributeOf(pdf::Element element) {
  // The first match wins, so running the adjustment again overwrites the same two keys instead of
  // adding another attribute object.
  for (int32_t i = 0, n = CallHost(pdf::StructRead::AttributeObjectCount, element); i < n; ++i) {
    const pdf::Object attribute = CallHost(pdf::StructRead::AttributeObjectAt, element, i);
    if (CallHost(pdf::StructRead::AttributeOwner, attribute) == GetLayoutAtom()) return attribute;
  }
  const pdf::Object attribute = NewLayoutAttribute();
  AddAttributeToElement(element, attribute);
  return attribute;
}

void PutFixed(pdf::Object dictionary, pdf::Atom key, pdf::Fixed value) {
  CallHost(pdf::PdfObj::DictPut, dictionary, key,
           CallHost(pdf::PdfObj::NewFixed, CurrentObjDocument(), kDirect, value));
}

void IndentKid(pdf::Element kid, const pdf::FixedRect& listBox) {
  const std::optional<pdf::FixedRect> kidBox = ContentBoxOf(kid);
  // Checked before the attribute is looked up, so that a kid that cannot be measured is not given
  // an empty one.
  if (!kidBox) return;
  const pdf::Object layout = LayoutAttributeOf(kid);
  // With a list from 72 to 540 and a kid from 90 to 500, the start indent is 18 and the end indent
  // 40. A kid that reaches past the list's edge gets a negative value.
  PutFixed(layout, GetStartIndentAtom(), kidBox->left - listBox.left);
  PutFixed(layout, GetEndIndentAtom(), listBox.right - kidBox->right);
}

}  // namespace

void AdjustKidIndentAttributes(CListsAndParas& list) {
  const std::optional<pdf::FixedRect> listBox = ContentBoxOf(list.m_element);
  if (!listBox) return;
  for (int32_t i = 0, n = KidCountOf(list.m_element); i < n; ++i) {
    const StructKid kid = ReadStructKid(list.m_element, i);
    if (kid.IsElement()) IndentKid(kid.element, *listBox);
  }
}

}  // namespace vlmx
