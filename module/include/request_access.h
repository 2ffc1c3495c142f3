// The running request's context and the add-in's settings, for steps that cannot go on without
// them.
#pragma once

#include "platform/com/dispatch.h"

namespace vlmx {

class CConversionContext;

/// The running request's context; a COM error (E_POINTER) when no request runs.
CConversionContext& RequestContext();

/// The add-in's settings object; a COM error (E_POINTER) before the add-in's objects exist.
com::IDispatch* AddinSettings();

}  // namespace vlmx
