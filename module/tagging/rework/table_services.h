// The rework's own Word cursor, layout and merge operations, as the table steps take them.
#pragma once

#include "module/tagging/rework_steps/table_rework_services.h"

namespace vlmx {

/// The operations that the walk hands to the table, row and cell steps: the Word cursor and
/// cell cursor of the rework, the block Layout of a table, the merge of continued elements and
/// the content walk of a table cell.
const TableReworkServices& ReworkTableServices();

}  // namespace vlmx
