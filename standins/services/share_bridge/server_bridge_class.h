// The cloud-connect library's export table: the bridge's class members and its factory.
#pragma once

#include "platform/win/module_table.h"

namespace standins::services {

/// Every export the library's contract names, under its C++ name.
win::ExportTable CloudConnectExports();

}  // namespace standins::services
