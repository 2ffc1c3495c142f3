#include "platform/pdf/table.h"

#include <array>

namespace pdf {

namespace {

constexpr std::array<std::string_view, kTableCount> kTableNames = {
    "CoreHFT",
    "PendSupport",
    "PdfObj",
    "DocModel",
    "PageEditWrite",
    "PageEditRead",
    "DocSysFont",
    "PageEditContent",
    "StructWrite",
    "StructRead",
    "PageEditPrivate",
    "BaseExtra",
    "DocMetadata",
    "PendColorHFT",
    "KDXLPriv",
    "CoreUtil",
    "DocAlternatesPrivate",
    "KDXLibrary",
    "DocDynamicViewPrivate",
    "FTDocCreationPrivate",
};

}  // namespace

std::string_view TableName(Table table) { return kTableNames.at(TableIndex(table)); }

}  // namespace pdf
