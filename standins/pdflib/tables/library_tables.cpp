#include "standins/pdflib/tables/library_tables.h"

#include <array>
#include <memory>

#include "platform/pdf/table_builder.h"
#include "standins/pdflib/render/bind_alternates.h"
#include "standins/pdflib/render/bind_render.h"
#include "standins/pdflib/security/bind_security.h"

namespace standins::pdflib {
namespace {

/// The version the library offers of each table, by `pdf::Table` order: the newest that the
/// module asks for. The private tables carry the top bit, as they are asked for with it.
constexpr std::array<pdf::TableVersion, pdf::kTableCount> kOfferedVersions = {
    0x00050000,  // CoreHFT
    0x000A0000,  // PendSupport
    0x00090000,  // PdfObj
    0x000D0000,  // DocModel
    0x000A0000,  // PageEditWrite
    0x000A0000,  // PageEditRead
    0x00040000,  // DocSysFont
    0x00060000,  // PageEditContent
    0x000D0000,  // StructWrite
    0x000D0000,  // StructRead
    0x00080000,  // PageEditPrivate
    0x00090000,  // BaseExtra
    0x00080000,  // DocMetadata
    0x000C0000,  // PendColorHFT
    0x000B0000,  // KDXLPriv
    0x000D0000,  // CoreUtil
    0x800D0000,  // DocAlternatesPrivate
    0x000D0000,  // KDXLibrary
    0x800D0000,  // DocDynamicViewPrivate
    0x800D0000,  // FTDocCreationPrivate
};

std::unique_ptr<pdf::TableBuilder> BuildTables() {
  auto tables = std::make_unique<pdf::TableBuilder>();
  BindCore(*tables);
  BindPdfObj(*tables);
  BindDocModel(*tables);
  BindStructRead(*tables);
  BindStructWrite(*tables);
  BindPageEditRead(*tables);
  BindPageEditWrite(*tables);
  BindPageEditMedia(*tables);
  BindPageEditContent(*tables);
  BindPendSupport(*tables);
  BindBaseExtra(*tables);
  BindCoreUtil(*tables);
  BindFtDocCreation(*tables);
  BindDocDynamicView(*tables);
  BindDocMetadata(*tables);
  BindPendColor(*tables);
  BindSecurity(*tables);
  BindRender(*tables);
  BindAlternates(*tables);
  return tables;
}

/// Built on first use and kept for the process, so that table pointers stay valid across a stop
/// and a new start of the library.
const pdf::TableBuilder& Tables() {
  static const pdf::TableBuilder* tables = BuildTables().release();
  return *tables;
}

}  // namespace

pdf::TableVersion OfferedVersion(pdf::Table table) { return kOfferedVersions[pdf::TableIndex(table)]; }

pdf::Hft CoreTable() { return Tables().Get(pdf::Table::Core); }

pdf::Hft FindTable(std::string_view name, pdf::TableVersion requested) {
  for (size_t i = 1; i < pdf::kTableCount; ++i) {
    const auto table = static_cast<pdf::Table>(i);
    if (pdf::TableName(table) != name) continue;
    // Every table is offered, also one whose slots are not all bound yet: calling an unbound
    // slot raises the unbound-slot error, which callers and tests see.
    if (requested > OfferedVersion(table)) return nullptr;
    return Tables().Get(table);
  }
  return nullptr;
}

}  // namespace standins::pdflib
