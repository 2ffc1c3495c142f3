#include "module/tagging/rework_steps/shape_identifier_sweep.h"

#include <string>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_kid.h"
#include "module/tagging/rework_steps/alternative_text.h"
#include "module/tagging/tagging_context.h"
#include "platform/pdf/struct_read.h"

namespace vlmx {

namespace {

void LookupInSubtree(TaggingContext& context, pdf::Element element) {
  const std::u16string alternative = AlternativeTextOf(element);
  if (!alternative.empty() && context.m_allShapeIds.contains(alternative))
    context.LookupShape(element, alternative);
  const int32_t count = KidCountOf(element);
  for (int32_t i = 0; i < count; ++i) {
    const StructKid kid = ReadStructKid(element, i);
    if (kid.IsElement() && !kid.element.IsNone()) LookupInSubtree(context, kid.element);
  }
}

}  // namespace

void LookupRemainingShapeIdentifiers(TaggingContext& context) {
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
