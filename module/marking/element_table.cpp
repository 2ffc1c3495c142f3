#include "module/marking/element_table.h"

namespace vlmx {

CElementTable::CElementTable(int32_t firstColor, int32_t lastColor, int32_t tableIndex, int32_t /*reserve*/)
    : firstColor_(firstColor), lastColor_(lastColor), tableIndex_(tableIndex) {}

}  // namespace vlmx
