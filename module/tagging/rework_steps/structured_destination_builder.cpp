#include "module/tagging/rework_steps/structured_destination_builder.h"

#include "module/marking/doc_prep_context.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/tagging/tagging_context.h"

namespace vlmx {

namespace {

BookmarkPosition AsBookmarkPosition(const ParagraphPositionRecord& record) {
  return {record.page, record.x, record.secondX, record.y, record.secondY, record.key};
}

/// The marking's destination positions, with the scan's bookmark records taking the place of
/// those of the same paragraph, as a later record replaces an earlier one.
BookmarkPositions MergedBookmarkPositions(const TaggingContext& context) {
  BookmarkPositions positions;
  if (context.m_destinationPositions != nullptr)
    for (const auto& [key, record] : *context.m_destinationPositions)
      positions[key] = AsBookmarkPosition(record);
  for (const auto& [key, position] : context.m_bookmarkPositions) positions[key] = position;
  return positions;
}

}  // namespace

std::unique_ptr<StructuredDestinationBuilder> MakeStructuredDestinationBuilder(TaggingContext& context) {
  auto builder = std::make_unique<StructuredDestinationBuilder>();
  builder->m_positions = MergedBookmarkPositions(context);
  builder->xrefEntriesByPage = &context.m_mapXRefEntriesByPage;
  builder->xrefElements = &context.m_crossRefElements;
  builder->bookmarkElements = &context.m_destinationElements;
  builder->bookmarkPositions = &builder->m_positions;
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
  styler->SetDestinationBuilder(
      std::shared_ptr<StructuredDestinationBuilder>(MakeStructuredDestinationBuilder(context)));
}

StructuredDestinationBuilder* StructuredDestinationBuilderOf(const TaggingContext& context) {
  const CDynamicViewStyler* styler = context.m_styler.get();
  if (styler == nullptr) return nullptr;
  return static_cast<StructuredDestinationBuilder*>(styler->GetDestinationBuilder());
}

}  // namespace vlmx
