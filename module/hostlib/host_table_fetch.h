// The named tables that the module fetches, with the versions it asks for and accepts.
#pragma once

#include <array>

#include "platform/pdf/table.h"

namespace vlmx {

/// One named table: the version asked for and the lowest accepted (compared without sign).
struct TableRequest {
  pdf::Table table;
  pdf::TableVersion requested;
  pdf::TableVersion minimum;
};

/// Private tables are asked for with the top bit of the version word set.
inline constexpr pdf::TableVersion kPrivateTableBit = 0x80000000;

/// The nineteen tables in fetch order.
inline constexpr std::array<TableRequest, 19> kTableRequests = {{
    {pdf::Table::PendSupport, 0x000A0000, 0x00080000},
    {pdf::Table::PdfObj, 0x00090000, 0x00060000},
    {pdf::Table::DocModel, 0x000D0000, 0x00060000},
    {pdf::Table::PageEditWrite, 0x000A0000, 0x00060000},
    {pdf::Table::PageEditRead, 0x000A0000, 0x00060000},
    {pdf::Table::DocSysFont, 0x00040000, 0x00040000},
    {pdf::Table::PageEditContent, 0x00060000, 0x00060000},
    {pdf::Table::StructWrite, 0x000D0000, 0x00060000},
    {pdf::Table::StructRead, 0x000D0000, 0x00060000},
    {pdf::Table::PageEditPrivate, 0x00080000, 0x00050000},
    {pdf::Table::BaseExtra, 0x00090000, 0x00060000},
    {pdf::Table::DocMetadata, 0x00080000, 0x00080000},
    {pdf::Table::PendColorHFT, 0x000C0000, 0x00080000},
    {pdf::Table::KDXLPriv, 0x000B0000, 0x00050000},
    {pdf::Table::CoreUtil, 0x000D0000, 0x00080001},
    {pdf::Table::DocAlternatesPrivate, kPrivateTableBit | 0x000D0000, 0x000D0000},
    {pdf::Table::KDXLibrary, 0x000D0000, 0x000D0000},
    {pdf::Table::DocDynamicViewPrivate, kPrivateTableBit | 0x000D0000, 0x000D0000},
    {pdf::Table::FTDocCreationPrivate, kPrivateTableBit | 0x000D0000, 0x000D0000},
}};

}  // namespace vlmx
