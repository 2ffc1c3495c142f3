/*
 * Supplies a test with the two things the engine needs from its host: a filled table set and an
 * opened document with its layout.
 */
#include "standins/engine/testing/engine_test_host.h"

#include "standins/pdflib/tables/library_tables.h"

namespace standins::engine::testing {

pdf::EngineHftSet LibraryTables() {
  pdf::EngineHftSet set;
  for (size_t i = 0; i < pdf::kEngineHftOrder.size(); ++i) {
    const auto table = pdf::kEngineHftOrder[i];
    // A position without a table keeps its default entry, so the later ones stay at their own
    // index.
    if (!table) continue;
    const pdf::TableVersion version = pdflib::OfferedVersion(*table);
    const pdf::Hft hft =
        *table == pdf::Table::Core ? pdflib::CoreTable() : pdflib::FindTable(pdf::TableName(*table), version);
    set.entries[i] = {hft, version, 0};
  }
  return set;
}

OpenedDocument::OpenedDocument(const std::string& docx)
    : model_(document::Document::Open(docx)), binding_(*model_) {}

const com::MemberTable& OpenedDocument::Members() {
  // The table is empty: the engine gets the document through the C++ overrides.
  static const com::MemberTable members(u"Document", {});
  return members;
}

}  // namespace standins::engine::testing
