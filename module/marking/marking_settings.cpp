#include "module/marking/marking_settings.h"

#include "module/include/request_access.h"

namespace vlmx::marking {

CConversionContext& Request() { return RequestContext(); }

}  // namespace vlmx::marking
