/*
 * Walks the structure tree from the root's kids downwards and deals with shape identifiers that
 * still stand as texts. An element whose alternative text is in the context's identifier set is
 * handed to LookupShape, while an object reference that turns out to be a link gets its contents
 * rewritten. Both paths test against m_allShapeIds, so a text that the scan did not write stays as
 * it is. One host step encloses the whole walk, and nothing here undoes the changes made before an
 * error.
 */
#include "module/tagging/rework_steps/shape_identifier_sweep.h"

#include <string>
#include <vector>

#include "module/capture/scan_text.h"
#include "module/capture/shape_registry.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/host_text.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/tagging/annotation_contents.h"
#include "module/tagging/rework_steps/alternative_text.h"
#include "module/tagging/tagging_context.h"
#include "platform/pdf/base_extra.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"

namespace vlmx {

namespace {

std::u16string AnnotationTextOf(pdf::Annotation annotation) {
  const ScopedHostText text(CallHost(pdf::BaseExtra::NewText));
  CallHost(pdf::DocModel::AnnotationContentsInto, annotation, text.Get());
  const char16_t* chars = CallHost(pdf::BaseExtra::WideChars, text.Get());
  // The characters are copied into the result here, before the scoped host text goes out of scope.
  // A null pointer reads as empty contents.
  return chars == nullptr ? std::u16string() : std::u16string(chars);
}

bool IsLinkAnnotation(pdf::Object object) {
  if (CallHost(pdf::PdfObj::Type, object) != pdf::ObjectType::Dictionary) return false;
  const pdf::Object subtype = CallHost(pdf::PdfObj::DictGet, object, GetSubtypeAtom());
  // A dictionary without /Subtype yields a null object, so the type test turns it down before
  // NameAtom is asked for a name.
  return CallHost(pdf::PdfObj::Type, subtype) == pdf::ObjectType::Name &&
         CallHost(pdf::PdfObj::NameAtom, subtype) == GetLinkAtom();
}

/// The web address a link leads to; empty for any other action.
std::u16string WebAddressOf(pdf::Annotation annotation) {
  const pdf::Action action = CallHost(pdf::DocModel::AnnotationAction, annotation);
  // The subtype is read only from a valid action; a link without one ends here with an empty
  // address.
  if (!CallHost(pdf::DocModel::ActionIsValid, action) ||
      CallHost(pdf::DocModel::ActionSubtype, action) != MakeAtom("URI"))
    return {};
  const pdf::Object uri =
      CallHost(pdf::PdfObj::DictGetByKey, CallHost(pdf::DocModel::ActionDictionary, action), "URI");
  if (CallHost(pdf::PdfObj::Type, uri) != pdf::ObjectType::String) return {};
  const std::string bytes = CosStringBytes(uri);  // a URI is 7-bit ASCII
  return std::u16string(bytes.begin(), bytes.end());
}

/// A picture's link shows its shape's description where the engine wrote the identifier; a
/// picture without one names where the link leads, as every link must say something. The
/// engine writes link annotations without the optional /Type.
void DescribeLinkAnnotation(const TaggingContext& context, const StructKid& kid) {
  const pdf::Object object = CallHost(pdf::StructRead::ReferencedObject, kid.content);
  if (!IsLinkAnnotation(object)) return;
  const pdf::Annotation annotation = CallHost(pdf::DocModel::AnnotationFromDictionary, object);
  const std::u16string contents = AnnotationTextOf(annotation);
  // Contents that are no identifier of the scan are the link's own text and must survive.
  if (contents.empty() || !context.m_allShapeIds.contains(contents)) return;
  // The shape map is searched by the narrowed form of the identifier, unlike the identifier set
  // above. A shape missing from the map is treated like one with an empty description.
  const auto texts = context.m_shapeMap.find(NarrowScanKey(contents));
  const std::u16string_view description = texts == context.m_shapeMap.end()
                                              ? std::u16string_view()
                                              : WithoutMediaKey(texts->second.alternativeText);
  // The address is a fallback: with a description present it stays empty and the action is not
  // read.
  const std::u16string address = description.empty() ? WebAddressOf(annotation) : std::u16string();
  // The identifier must not stay behind as what the link says.
  if (!PutLinkDescription(annotation, {description, address})) SetAnnotationText(annotation, u"");
}

void LookupInSubtree(TaggingContext& context, pdf::Element element) {
  const std::u16string alternative = AlternativeTextOf(element);
  if (!alternative.empty() && context.m_allShapeIds.contains(alternative))
    context.LookupShape(element, alternative);
  // The index runs over kids of all kinds. Marked content matches neither test below and is passed
  // over, while elements are followed to any depth.
  const int32_t count = KidCountOf(element);
  for (int32_t i = 0; i < count; ++i) {
    const StructKid kid = ReadStructKid(element, i);
    if (kid.IsElement() && !kid.element.IsNone()) LookupInSubtree(context, kid.element);
    if (kid.IsObjectReference()) DescribeLinkAnnotation(context, kid);
  }
}

}  // namespace

void LookupRemainingShapeIdentifiers(TaggingContext& context) {
  // With no identifiers from the scan nothing in the tree could match, so the walk is skipped.
  if (context.m_allShapeIds.empty() || context.m_structTreeRoot.IsNone()) return;
  TryHostStep("LookupRemainingShapeIdentifiers", [&] {
    const int32_t count = CallHost(pdf::StructRead::RootKidCount, context.m_structTreeRoot);
    for (int32_t i = 0; i < count; ++i) {
      pdf::Element kid;
      CallHost(pdf::StructRead::RootKidAt, context.m_structTreeRoot, i, &kid);
      if (!kid.IsNone()) LookupInSubtree(context, kid);
    }
  });
}

}  // namespace vlmx
