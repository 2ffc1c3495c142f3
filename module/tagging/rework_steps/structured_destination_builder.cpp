#include "module/tagging/rework_steps/structured_destination_builder.h"

#include "module/styling/dynamic_view_styler.h"
#include "module/tagging/tagging_context.h"

namespace vlmx {

std::unique_ptr<StructuredDestinationBuilder> MakeStructuredDestinationBuilder(TaggingContext& context) {
  auto builder = std::make_unique<StructuredDestinationBuilder>();
  builder->xrefEntriesByPage = &context.m_mapXRefEntriesByPage;
  builder->xrefElements = &context.m_crossRefElements;
  builder->bookmarkElements = &context.m_destinationElements;
  builder->bookmarkPositions = &context.m_bookmarkPositions;
  builder->tocEntryTargets = &context.m_crossRefTargets;
  builder->tocEntryLocators = &context.m_vecTocEntryLocators;
  builder->pdfDocument = context.m_pdfDocument;
  builder->wordDocument = context.m_document;
  return builder;
}

void PrepareStructuredDestinations(TaggingContext& context) {
  CDynamicViewStyler* styler = context.m_styler.get();
  if (styler == nullptr) return;
  if (styler->EnableStructuredDestination == 0 && context.EnableBookmarkStructDest == 0) return;
  styler->destinationBuilder = std::shared_ptr<StructuredDestinationBuilder>(MakeStructuredDestinationBuilder(context));
}

StructuredDestinationBuilder* StructuredDestinationBuilderOf(const TaggingContext& context) {
  const CDynamicViewStyler* styler = context.m_styler.get();
  if (styler == nullptr) return nullptr;
  return static_cast<StructuredDestinationBuilder*>(styler->destinationBuilder.get());
}

}  // namespace vlmx
