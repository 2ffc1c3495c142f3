// Giving a GoTo action a structure destination beside the page destination it has.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

/// Gives `action` a structure destination that names `element` with the fit, rectangle and zoom
/// of the action's own destination, which the action keeps. False, with nothing changed, when
/// the action has no destination. Opens no frame: a host error passes to the caller's.
bool AddStructureDestination(pdf::Document document, pdf::Action action, pdf::Element element);

}  // namespace vlmx
