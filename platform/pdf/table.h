// The host PDF library's function tables, by name.
//
// The library offers its services as tables of function pointers (HFTs). Every operation is
// reached by its table and a slot number; the slots themselves are declared, one header per
// table, beside this file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pdf {

/// The core table and the nineteen named tables, in the order the module fetches them.
enum class Table : uint8_t {
  Core,
  PendSupport,
  PdfObj,
  DocModel,
  PageEditWrite,
  PageEditRead,
  DocSysFont,
  PageEditContent,
  StructWrite,
  StructRead,
  PageEditPrivate,
  BaseExtra,
  DocMetadata,
  PendColorHFT,
  KDXLPriv,
  CoreUtil,
  DocAlternatesPrivate,
  KDXLibrary,
  DocDynamicViewPrivate,
  FTDocCreationPrivate,
};

/// How many tables there are, the core table included.
inline constexpr std::size_t kTableCount = 20;

/// A slot number within a table.
using Slot = uint16_t;

/// The version word of a table: major version in the high 16 bits, minor in the low 16 bits.
using TableVersion = uint32_t;

/// The name under which a table is fetched ("PdfObj", ...); "CoreHFT" for the core table.
std::string_view TableName(Table table);

/// The position of a table in arrays indexed by table.
constexpr std::size_t TableIndex(Table table) { return static_cast<std::size_t>(table); }

}  // namespace pdf
